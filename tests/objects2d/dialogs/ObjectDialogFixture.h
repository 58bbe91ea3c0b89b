// What the object dialog tests share: a clean object store around each
// test, the graph window's creation and property commands as the dialogs
// see them, and filling a dialog's edits.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv::test {

// Edit names with the texts typed into them.
using Inputs = std::vector<std::pair<const char*, QString>>;

inline void Fill(Form& dialog, const Inputs& inputs) {
    for (const auto& [name, text] : inputs) SetText(dialog, name, text);
}

// A control's caption or text without the blanks around it.
inline QString Shown(Form& dialog, const char* name) { return Trim(Caption(dialog, name)); }

class ObjectDialogFixture : public testing::Test {
protected:
    void SetUp() override {
        ClearObjectStore();
        ObjectNames = std::make_unique<QStringList>();
        ObjectEditMode = 0;
        ChooseForProperties = 0;
        AuxObjectsMode = 0;
        EditSavedLastIndex = 0;
        ObjectDialogCancelled = 0;
        ObjectDataChanged = 0;
        ObjectsModified = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ProcessDeferredDeletes();
    }

    // The graph window's creation command: the flag cleared, the dialog shown.
    static void Create(QStringView kind, const char* form, const std::function<void(Form&)>& action) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(form), action);
        ObjectDialogCancelled = 0;
        ShowObjectDialog(kind);
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
    // The graph window's property command on object `index` of the kind.
    static void Edit(QStringView kind, std::int32_t& lastIndex, std::int32_t index, const char* form,
                     const std::function<void(Form&)>& action) {
        ObjectDataChanged = 0;
        ChooseForProperties = 1;
        ObjectDialogCancelled = 0;
        ObjectEditMode = 1;
        EditSavedLastIndex = lastIndex;
        lastIndex = index;
        ModalScript modal;
        modal.Expect(QString::fromLatin1(form), action);
        ShowObjectDialog(kind);
        ProcessDeferredDeletes();
        lastIndex = EditSavedLastIndex;
        ObjectEditMode = 0;
        ChooseForProperties = 0;
    }
    // Creates an object of the kind with the inputs, pressing OK.
    static void Make(QStringView kind, const char* form, const Inputs& inputs) {
        Create(kind, form, [&](Form& f) {
            Fill(f, inputs);
            Click(f, "Btn_Ok");
        });
    }
};

}  // namespace kv::test
