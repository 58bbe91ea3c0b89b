// The five transformation dialogs of the spatial construction. They share
// one frame: the inputs of the transformation, the option "Keep origin
// object", OK and Cancel; OK checks the inputs and runs the selection loop on
// the live object arrays. They never redraw: the calling window does.
#pragma once
#include <cstdint>
#include <vector>

#include "construction3d/DialogMenu3D.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

struct TransformEditLayout {
    const char* Name;
    const char* Caption;   // the label before the edit
};

class TTransformDialog3D : public Form, public DialogMenu3D {
public:
    TTransformDialog3D(QWidget* parent, const char* formName, const char* caption, const char* groupCaption,
                       int helpContext, const char* mask, const std::vector<std::vector<TransformEditLayout>>& rows);

    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    CheckBox* Chb_Objekt_Neu = nullptr;
    Panel *Pan_Col = nullptr, *Panel2 = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    std::vector<MaskEdit*> Edits;
    std::int32_t NewObjectColor = 0;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    double Value(int edit) const;
    // Checks the inputs (showing message 176 when refused); true when accepted.
    virtual bool Accepted() = 0;
    // Changes record `index` of `code`.
    virtual void Transform(const QString& code, std::int32_t index) = 0;

    int helpContext_;
};

#define KV_TRANSFORM_DIALOG_3D(NAME)                                               \
    class NAME : public TTransformDialog3D {                                \
    public:                                                                     \
        explicit NAME(QWidget* parent = nullptr);                           \
                                                                                \
    protected:                                                                  \
        void FormCreate() override;                                             \
        bool Accepted() override;                                               \
        void Transform(const QString& code, std::int32_t index) override;       \
        double a_ = 0, b_ = 0, c_ = 0, d_ = 0;                                  \
    };                                                                          \
    inline constinit NAME* g##NAME = nullptr;

KV_TRANSFORM_DIALOG_3D(Translation3DDialog)   // translation
KV_TRANSFORM_DIALOG_3D(Rotation3DDialog)   // rotation about the origin
KV_TRANSFORM_DIALOG_3D(PointReflection3DDialog)   // point reflection
KV_TRANSFORM_DIALOG_3D(Stretching3DDialog)   // stretching
KV_TRANSFORM_DIALOG_3D(Similarity3DDialog)   // similarity transformation
#undef KV_TRANSFORM_DIALOG_3D

}  // namespace kv
