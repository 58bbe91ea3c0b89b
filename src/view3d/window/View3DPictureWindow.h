// 3D picture window: the maximized window whose paint box shows the scene of
// the 3D window; its frame takes the screen's work area. Its first paint starts the rotation loop; every later paint
// has the current scene drawn again without rebuilding it.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/ui/Form.h"

namespace kv {

class Bitmap;
class PaintBox;
struct ScenePicture;

class View3DPictureWindow : public Form {
public:
    explicit View3DPictureWindow(QWidget* parent = nullptr);
    ~View3DPictureWindow() override;

    PaintBox* PaintBox1 = nullptr;

    // The picture the builders are given: the paint box's size and canvas.
    ScenePicture Picture() const;
    // Copies a finished picture onto the client area at (0, 0).
    void ShowPicture(const Bitmap& picture);
    // The help of the 3D window's control panel: the page of the scene on show.
    void ShowHelp() override;

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormResize() override;
    void FormClose(CloseAction& action) override;

private:
    std::unique_ptr<Bitmap> PictureBackBitmap;   // the background gradient, as large as the screen
    std::uint8_t FirstPaintPending = 0;
};

inline constinit View3DPictureWindow* gView3DPictureWindow = nullptr;

}  // namespace kv
