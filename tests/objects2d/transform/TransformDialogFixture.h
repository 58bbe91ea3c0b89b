// What the transformation dialog tests share: a clean object store and
// selection around each test, new objects made as the dialogs leave them,
// and opening a dialog for named objects as the operations hub does.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

class TransformDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = 0;
        TransformDone = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectSelectionKinds.clear();
        ObjectSelectionIndices.clear();
        ProcessDeferredDeletes();
    }
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        if constexpr (requires { r.PenWidth; }) r.PenWidth = 1;
        return r;
    }
    // Opens the dialog held by `form` (named formName) for the named objects
    // ("KRE-0", ...) as the hub does; the dialog is gone afterwards.
    template <class F>
    static void OpenDialog(F*& form, const char* formName, std::initializer_list<const char*> names,
                           const std::function<void(Form&)>& action) {
        ObjectSelectionKinds.clear();
        ObjectSelectionIndices.clear();
        for (const char* n : names) {
            const QString name = QString::fromLatin1(n);
            ObjectSelectionKinds.append(name.left(3));
            ObjectSelectionIndices.append(name.mid(4));
        }
        const QString first = QString::fromLatin1(*names.begin());
        SelectedObjectKind = first.left(3);
        SelectedObjectIndex = first.mid(4).toInt();
        NewObjectIndex = WithObjectKind(ObjectKindOfCode(SelectedObjectKind), [](auto s) { return s.LastIndex; });
        ModalScript modal;
        modal.Expect(QString::fromLatin1(formName), action);
        CreateFormIfNeeded(form);
        ShowFormModal(form, 1);
        ProcessDeferredDeletes();
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
    static bool Visible(Form& f, const char* name) { return FindControl(f, name)->isVisibleTo(&f); }
};

}  // namespace kv::test
