// Version 1's names of the richtext area, used as a host written against version 1 uses them.
// The area renamed nothing: version 1's header paths, names and shapes all still hold.

#include "v1names.h"

#include <dialogs/filedialog.h>
#include <dialogs/richtexteditordialog.h>
#include <richtexteditwidget.h>

#include <QDialogButtonBox>
#include <QMetaProperty>
#include <QPushButton>

#include <type_traits>

using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Dialogs::FileDialog;
using KIV::Common::Widgets::Dialogs::IGuiFileDialog;
using KIV::Common::Widgets::Dialogs::RichTextEditorDialog;

// Version 1 handed FileDialog around by value.
static_assert(std::is_copy_constructible_v<FileDialog> && std::is_copy_assignable_v<FileDialog>);
static_assert(std::is_move_constructible_v<FileDialog> && std::is_move_assignable_v<FileDialog>);

int checkRichTextNames(QTextStream &out)
{
    int failures = 0;

    RichTextEditWidget editor;
    editor.setHtmlText(QStringLiteral("<p>a <o>b</o></p>"));
    KIV_V1_CHECK(failures, out, editor.getPlainText() == QStringLiteral("a b"));
    KIV_V1_CHECK(failures, out, editor.getHtmlText().contains(QStringLiteral("<o>b</o>")));
    // Item delegates and QDataWidgetMapper reach the text through the USER property.
    const QMetaProperty user = editor.metaObject()->userProperty();
    KIV_V1_CHECK(failures, out, QByteArray(user.name()) == "htmlText");
    KIV_V1_CHECK(failures, out, user.read(&editor).toString() == editor.getHtmlText());

    RichTextEditorDialog dialog(&editor);
    int done = 0;
    QObject::connect(&dialog, &RichTextEditorDialog::editingDone, [&done]() { ++done; });
    dialog.setPlainText(QStringLiteral("plain"));
    KIV_V1_CHECK(failures, out, dialog.getPlainText() == QStringLiteral("plain"));
    dialog.open();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    KIV_V1_CHECK(failures, out, buttons != nullptr);
    if (buttons != nullptr)
        buttons->button(QDialogButtonBox::Ok)->click();
    KIV_V1_CHECK(failures, out, done == 1 && dialog.result() == QDialog::Accepted);

    FileDialog service;
    FileDialog copy = service;
    IGuiFileDialog &gui = copy;
    KIV_V1_CHECK(failures, out, dynamic_cast<FileDialog *>(&gui) == &copy);
    return failures;
}
