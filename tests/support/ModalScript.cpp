/*
 * Takes over the modal hook while a script lives and matches each form shown against the front of
 * a queue of expected names. A match runs its action and queues a close; a mismatch is reported,
 * closed, and leaves the queue as it was. The destructor puts the earlier hook back and reports
 * steps left over.
 */
#include "support/ModalScript.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/DialogScript.h"

namespace kv::test {

namespace {
// Closes a form still in its modal loop; closing gives mrCancel.
void CloseIfOpen(const QPointer<Form>& form) {
    if (form && form->Modal() && form->ModalResult() == mrNone) form->Close();
}

void FailOnModal(Form& form) {
    ADD_FAILURE() << "unexpected modal form " << form.objectName().toStdString();
    CloseIfOpen(QPointer<Form>(&form));
}
}  // namespace

void InstallFailingFormHooks() {
    SetModalHook(FailOnModal);
    SetDialogHandler(FailOnDialog);
}

ModalScript::ModalScript() {
    previous_ = SetModalHook([this](Form& form) { Handle(form); });
}

ModalScript::~ModalScript() {
    SetModalHook(std::move(previous_));
    for (const Step& s : steps_) ADD_FAILURE() << "expected modal form " << s.name.toStdString() << " was not shown";
}

ModalScript& ModalScript::Expect(const QString& formName, std::function<void(Form&)> action) {
    steps_.push_back({formName, std::move(action)});
    return *this;
}

void ModalScript::Handle(Form& form) {
    shown_.push_back(form.objectName());
    QPointer<Form> guard(&form);
    if (steps_.empty() || steps_.front().name != form.objectName()) {
        ADD_FAILURE() << "unexpected modal form " << form.objectName().toStdString()
                      << (steps_.empty() ? QString() : QStringLiteral(", expected ") + steps_.front().name)
                                 .toStdString();
        CloseIfOpen(guard);
        return;
    }
    // The step leaves the queue before its action runs: the action may open another modal form,
    // which enters Handle again and must find the next step in front.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.action) step.action(form);
    // Once the loop has handled what the action did, a form still open is closed.
    if (guard) QTimer::singleShot(0, guard, [guard] { CloseIfOpen(guard); });
}

}  // namespace kv::test
