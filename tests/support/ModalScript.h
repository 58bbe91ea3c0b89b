// Scripts the modal windows that code under test opens: each expected form
// gets an action that runs inside its modal loop. A form still open once the
// loop has handled what its action did is closed. A modal form nobody expects fails the test and is closed.
#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Form.h"

namespace kv::test {

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next modal form must be named `formName` (its objectName).
    ModalScript& Expect(const QString& formName, std::function<void(Form&)> action = {});
    // Names of the modal forms shown while the script lived, in order.
    const std::vector<QString>& Shown() const { return shown_; }

private:
    void Handle(Form& form);
    struct Step { QString name; std::function<void(Form&)> action; };
    std::deque<Step> steps_;
    std::vector<QString> shown_;
    ModalHook previous_;
};

// The hooks that fail a test on a modal form or dialog that no script expects.
void InstallFailingFormHooks();

}  // namespace kv::test
