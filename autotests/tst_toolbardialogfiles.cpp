// Export... and Import... of the "Customize Toolbars" dialog: layout files written and read
// through the real file dialogs and message boxes.

#include "toolbardialogtesting.h"

using namespace ToolBarDialogTesting;

// Clicks the dialog's export and import buttons and checks what reaches the disk, the manager and
// the user. A test hands over its prepared answers, then clicks; the click opens the file dialog
// and message boxes, and `seen` collects one text for each. The manager's `saveState()` is the
// yardstick: an exported file must hold those bytes, and a refused import must leave them
// unchanged. Edits made through the driver stay in the dialog until Apply or a Yes to the export
// question, so the tests compare the dialog's list and the manager separately.
class TestToolBarDialogFiles : public QObject
{
    Q_OBJECT

private slots:
    void exportAndImport();
    void exportAsksToApply_data();
    void exportAsksToApply();
    void importRefused_data();
    void importRefused();
    void exportFails_data();
    void exportFails();
    void firstFolder();
};

void TestToolBarDialogFiles::exportAndImport()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Session s;
    Driver &d = s.driver;
    // Taken before any edit, this serves twice: as the bytes the exported file must hold, and as
    // the state the later import has to bring back.
    const QByteArray original = s.host->manager->saveState();

    // Export with nothing to apply: straight to the file dialog; the suffix comes from its
    // filter.
    QStringList seen;
    answerModals({chooseFile(folder.filePath(QStringLiteral("mine")))}, &seen);
    d.click("exportButton");
    QCOMPARE(seen, QStringList{QStringLiteral("file dialog Toolbar layouts (*.toolbars)")});
    const QString file = folder.filePath(QStringLiteral("mine.toolbars"));
    QCOMPARE(fileBytes(file), original);
    // Exactly one entry means that neither a file named plain "mine" nor a temporary file stays
    // beside the export.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("mine.toolbars")});

    // Another layout, applied.
    d.selectToolBar(QStringLiteral("File"));
    // The new action goes in after the current row: with New (row 0) current, New|Open becomes
    // New|Cut|Open.
    d.selectActionRow(0);
    d.add(QStringLiteral("Cut"));
    d.click(QDialogButtonBox::Apply);
    const QString changed = managerText(s.host->manager);
    QCOMPARE(changed, QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Cut|Open|-|Save"));

    // Declining the question changes nothing. The file dialog opens where the last file went.
    seen.clear();
    QString opened;
    // `opened` receives the folder in which the file dialog came up. It is filled during the click
    // below, so it has to be read after that.
    answerModals({chooseFile(file, false, &opened), press(QMessageBox::No)}, &seen);
    d.click("importButton");
    QCOMPARE(opened, QFileInfo(folder.path()).absoluteFilePath());
    QCOMPARE(seen.size(), 2);
    // The second text is the question before the import; it has to name the chosen file, in the
    // platform's own path notation.
    QVERIFY2(seen.at(1).contains(QDir::toNativeSeparators(file)), qPrintable(seen.at(1)));
    QCOMPARE(managerText(s.host->manager), changed);

    // Import: every toolbar as exported, the dialog showing it, nothing left to apply.
    seen.clear();
    answerModals({chooseFile(file), press(QMessageBox::Yes)}, &seen);
    d.click("importButton");
    QCOMPARE(seen.size(), 2);
    QCOMPARE(s.host->manager->saveState(), original);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    d.selectToolBar(QStringLiteral("File"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    // The import goes straight into the manager, so the dialog must take over the new state
    // without counting it as an edit of its own.
    QVERIFY(!d.button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(s.dialog->isVisible());

    // A custom toolbar travels with its layout, into a dialog on another window.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Travels"));
    d.add(QStringLiteral("Find"));
    d.click(QDialogButtonBox::Apply);
    // This text is the expected result for the second window as well, so it is checked for the
    // custom toolbar before it is used there.
    const QString carried = managerText(s.host->manager);
    QVERIFY(carried.contains(QLatin1String("Travels=Find")));
    // Qt's file dialog asks before the file is replaced.
    seen.clear();
    answerModals({chooseFile(file), press(QMessageBox::Yes)}, &seen);
    d.click("exportButton");
    // Two modals are the file dialog and the question about replacing. The edits were applied
    // above, so a question about unapplied ones would make the count three.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(fileBytes(file), s.host->manager->saveState());

    // This session has its own window and manager, where Travels was not created. The import
    // therefore has to make the toolbar, not just fill it.
    Session other;
    seen.clear();
    answerModals({chooseFile(file), press(QMessageBox::Yes)}, &seen);
    other.driver.click("importButton");
    QCOMPARE(managerText(other.host->manager), carried);
    other.driver.selectToolBar(QStringLiteral("Travels"));
    QCOMPARE(listText(other.driver.actions()), QStringLiteral("[Find]"));
}

void TestToolBarDialogFiles::exportAsksToApply_data()
{
    // The button travels as an int and is cast back to `QMessageBox::StandardButton` in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("manager"); // the manager afterwards
    QTest::addColumn<bool>("pending");    // whether edits are left to apply

    const QString edited = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Cut|Open|-|Save");
    const QString original = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save");
    QTest::newRow("Yes applies, then exports") << int(QMessageBox::Yes) << true << edited << false;
    // Here the file and the dialog differ on purpose: the file gets File=New|Open, while the added
    // Cut stays in the dialog, still to be applied.
    QTest::newRow("No exports what was applied")
        << int(QMessageBox::No) << true << original << true;
    QTest::newRow("Cancel does nothing") << int(QMessageBox::Cancel) << false << original << true;
}

void TestToolBarDialogFiles::exportAsksToApply()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(QString, manager);
    QFETCH(bool, pending);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Session s;
    Driver &d = s.driver;
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0);
    // Apply is not clicked after this, so the edit is still pending when the export starts.
    d.add(QStringLiteral("Cut"));

    const QString file = folder.filePath(QStringLiteral("layout.toolbars"));
    QStringList seen;
    QList<ModalAnswer> answers{press(QMessageBox::StandardButton(answer))};
    // Cancel ends the export before a file dialog opens, so an answer for one is queued just for
    // the rows that write: two modals for Yes and No, one for Cancel.
    if (written)
        answers << chooseFile(file);
    answerModals(answers, &seen);
    d.click("exportButton");
    QCOMPARE(seen.size(), written ? 2 : 1);
    QVERIFY2(seen.first().contains(QLatin1String("not applied")), qPrintable(seen.first()));
    QCOMPARE(managerText(s.host->manager), manager);
    // The manager is read after the export. For Yes its state includes Cut, for No it does not,
    // and the file has to match in both cases.
    if (written)
        QCOMPARE(fileBytes(file), s.host->manager->saveState());
    else
        QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(d.button(QDialogButtonBox::Apply)->isEnabled(), pending);
    // The dialog keeps showing the edit whichever button was pressed; No and Cancel must not throw
    // it away.
    QCOMPARE(listText(d.actions()), QStringLiteral("New|[Cut]|Open|<SEPARATOR>|Save"));
}

void TestToolBarDialogFiles::importRefused_data()
{
    // The column holds a keyword, not bytes, because the damaged state can be built only from a
    // live manager in the test.
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut off") << QStringLiteral("cut off");
    QTest::newRow("not a layout") << QStringLiteral("text");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("defaults, then a wrong marker") << QStringLiteral("second marker");
    QTest::newRow("no such file") << QStringLiteral("missing");
}

void TestToolBarDialogFiles::importRefused()
{
    QFETCH(QString, damage);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Session s;
    Driver &d = s.driver;
    // A state whose default part names other contents for File, and a custom toolbar.
    s.host->manager->setToolBar(s.host->file, {s.host->action(QStringLiteral("Find"))});
    // After the state is saved, the reset removes Mine and undoes the change to File. A partly
    // applied import would thus show up as File=Find or as a third toolbar.
    s.host->manager->setToolBar(s.host->manager->createToolBar(QStringLiteral("Mine")),
                                {s.host->action(QStringLiteral("Cut"))});
    QByteArray state = s.host->manager->saveState();
    s.host->manager->resetAllToolBars();
    // The manager was changed directly, not through the dialog, so the dialog is closed and shown
    // again before the import.
    s.dialog->hide();
    s.dialog->show();
    const QByteArray before = s.host->manager->saveState();
    const QString shown = managerText(s.host->manager);

    const QString file = folder.filePath(QStringLiteral("damaged.toolbars"));
    // Each branch spoils the saved state in one way. "second marker" replaces the first 0xFD byte,
    // which leaves the default part readable, so the import fails only after File=Find has been
    // read. For "missing" the bytes stay as they are and no file is written.
    if (damage == QLatin1String("cut off"))
        state.chop(3);
    else if (damage == QLatin1String("text"))
        state = "[toolbars]\nFile=New,Open\n";
    else if (damage == QLatin1String("empty"))
        state.clear();
    else if (damage == QLatin1String("second marker"))
        state[state.indexOf(char(0xFD))] = char(0xFC);
    if (damage != QLatin1String("missing"))
        QVERIFY(writeFile(file, state));

    QStringList seen;
    QList<ModalAnswer> answers{chooseFile(file, damage == QLatin1String("missing"))};
    // A missing file is refused before the question is asked, which gives two modals; the other
    // rows give three.
    if (damage != QLatin1String("missing"))
        answers << press(QMessageBox::Yes); // the question before the import
    answers << press(QMessageBox::Ok);
    answerModals(answers, &seen);
    // The manager reports what it refuses; an empty array is nothing stored, no mistake.
    if (damage == QLatin1String("cut off") || damage == QLatin1String("text"))
        QTest::ignoreMessage(QtWarningMsg, "ToolBarManager::restoreState: not a toolbar state, or "
                                           "cut off or damaged; nothing changes");
    else if (damage == QLatin1String("second marker"))
        QTest::ignoreMessage(QtWarningMsg,
                             "ToolBarManager::restoreState: the custom toolbars' part is damaged; "
                             "only the default toolbars were restored");
    d.click("importButton");
    QCOMPARE(seen.size(), answers.size());
    const QString message = seen.last();
    QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
    // The message must carry the system's own reason, obtained by trying to open the same path
    // here, so no wording is fixed in the test.
    if (damage == QLatin1String("missing"))
        QVERIFY2(message.contains(openError(file, QIODevice::ReadOnly)), qPrintable(message));
    else
        QVERIFY2(message.contains(QLatin1String("damaged")), qPrintable(message));

    // Nothing changed, also where a refused array had been read in part.
    QCOMPARE(managerText(s.host->manager), shown);
    QCOMPARE(s.host->manager->saveState(), before);
    // Two entries are Edit and File; Mine must not have come back.
    QCOMPARE(d.toolBars()->count(), 2);
    QVERIFY(s.dialog->isVisible());
}

void TestToolBarDialogFiles::exportFails_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a file where the folder should be") << QStringLiteral("file in the way");
    QTest::newRow("a folder that cannot be written") << QStringLiteral("read-only folder");
}

void TestToolBarDialogFiles::exportFails()
{
    QFETCH(QString, place);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString target;
    if (place == QLatin1String("file in the way")) {
        // A path that leads through a regular file cannot be opened, whatever rights the user has.
        // The content "keep" shows later that the export left this file alone.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("notAFolder")), "keep"));
        target = folder.filePath(QStringLiteral("notAFolder/layout.toolbars"));
    } else {
        const QString locked = folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // The owner may still list and enter the folder, but not create files in it.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        target = locked + QStringLiteral("/layout.toolbars");
        // Some users, such as root, are not held back by the permissions. The attempt to open has
        // then created the file, so it is removed and the permissions are put back before the test
        // is skipped.
        if (openError(target, QIODevice::WriteOnly).isEmpty()) {
            QFile::remove(target);
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            QSKIP("this user writes into read-only folders");
        }
    }
    const QString error = openError(target, QIODevice::WriteOnly);
    QVERIFY(!error.isEmpty());

    Session s;
    QStringList seen;
    answerModals({chooseFile(target), press(QMessageBox::Ok)}, &seen);
    s.driver.click("exportButton");
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen.last().contains(QDir::toNativeSeparators(target)), qPrintable(seen.last()));
    QVERIFY2(seen.last().contains(error), qPrintable(seen.last()));
    // Nothing written anywhere: no file, no leftover of a half-written one.
    QVERIFY(!QFileInfo::exists(target));
    if (place == QLatin1String("file in the way")) {
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("notAFolder"))), QByteArray("keep"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("notAFolder")});
    } else {
        QVERIFY(QDir(folder.filePath(QStringLiteral("locked"))).isEmpty());
        // Write permission is given back before `folder` goes out of scope and removes its
        // contents.
        QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }
    QVERIFY(s.dialog->isVisible());
}

void TestToolBarDialogFiles::firstFolder()
{
    // A user without a documents folder: the first file dialog opens at home, with no name
    // filled in (a folder that does not exist would be offered as the file's name).
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldDocuments = qgetenv("XDG_DOCUMENTS_DIR");
    qputenv("HOME", QFile::encodeName(home.path()));
    // `QStandardPaths` looks in this folder for the user's own choice of directories. Pointing it
    // into the empty home keeps the real user's settings out of the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qunsetenv("XDG_DOCUMENTS_DIR");
    // The guard also runs when a failed comparison leaves the function early. A null array means
    // that the variable was not set, which differs from set but empty, so such a variable is unset
    // again.
    const auto restore = qScopeGuard([&]() {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        if (!oldDocuments.isNull())
            qputenv("XDG_DOCUMENTS_DIR", oldDocuments);
    });

    // Returns "folder|name" as the file dialog first shows them. Each call uses a new session and
    // rejects the dialog, so no file is chosen that could influence a later call. If no file
    // dialog appears, the name stays "(no dialog)" and the comparison fails.
    const auto opened = [](const char *button) {
        Session s;
        QString folder;
        QString name = QStringLiteral("(no dialog)");
        // The handler is set up before the click, because the click does not return until the
        // modal is closed. That also keeps the captured locals alive while it runs.
        TestUtil::whenModalShown([&](QWidget *modal) {
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                folder = files->directory().absolutePath();
                name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                files->reject();
            } else {
                // An unexpected modal is closed so that the click can return and the test fails
                // instead of hanging.
                modal->close();
            }
        });
        s.driver.click(button);
        return folder + QLatin1Char('|') + name;
    };
    const QString homePath = QFileInfo(home.path()).absoluteFilePath();
    QCOMPARE(opened("exportButton"), homePath + QLatin1Char('|'));
    QCOMPARE(opened("importButton"), homePath + QLatin1Char('|'));
    // With a documents folder, there.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    // With no configured directories, the documents folder defaults to Documents below the home
    // folder, so creating it is enough to change the answer.
    QCOMPARE(opened("exportButton"), homePath + QStringLiteral("/Documents|"));
}

QTEST_MAIN(TestToolBarDialogFiles)
#include "tst_toolbardialogfiles.moc"
