/*
 * Checks that every value control listed by TestUtil behaves alike as a property and as a source
 * of signals. Both tests draw their rows from the same table, and each row builds its control on a
 * fresh window. The first test reads only the meta-object: which property is the USER one and
 * which signal announces it. The second drives the control first by code and then as a user would,
 * counting the changed and picked signals apart.
 */
#include "valuecontract.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using TestUtil::ValueControl;

Q_DECLARE_METATYPE(ValueControl)

class TestValueContract : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userPropertyNotifiesThroughChanged_data() { rows(); }
    void userPropertyNotifiesThroughChanged();
    void signalsOnlyForRealChanges_data() { rows(); }
    void signalsOnlyForRealChanges();

private:
    static void rows();
};

void TestValueContract::rows()
{
    QTest::addColumn<ValueControl>("control");
    std::vector<ValueControl> all = TestUtil::colorValueControls();
    for (ValueControl &c : TestUtil::pickerValueControls())
        all.push_back(std::move(c));
    QVERIFY2(!all.empty(), "no value controls listed");
    for (const ValueControl &c : all)
        QTest::newRow(qPrintable(c.name)) << c;
}

void TestValueContract::userPropertyNotifiesThroughChanged()
{
    QFETCH(ValueControl, control);
    // The window is the parent passed to create(), and being on the stack it goes away even when a
    // check returns early.
    QWidget window;
    QWidget *widget = control.create(&window);
    const QMetaObject *meta = widget->metaObject();
    const QMetaProperty user = meta->userProperty();
    QVERIFY(user.isValid());
    QCOMPARE(QByteArray(user.name()), control.property);
    QVERIFY(user.hasNotifySignal());
    QCOMPARE(user.notifySignal().methodSignature(), control.changedSignal);
    QVERIFY2(meta->indexOfSignal(control.pickedSignal.constData()) >= 0,
             control.pickedSignal.constData());
}

void TestValueContract::signalsOnlyForRealChanges()
{
    QFETCH(ValueControl, control);
    QWidget window;
    QWidget *widget = control.create(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QSignalSpy takes signatures as SIGNAL() makes them, with a leading '2'; the table holds them
    // bare.
    const QByteArray changed = '2' + control.changedSignal;
    const QByteArray picked = '2' + control.pickedSignal;
    const char *property = control.property.constData();

    // Set before the spies exist, so reaching the starting value is not counted. setProperty()
    // returns false when the property is not a declared one.
    QVERIFY(widget->setProperty(property, control.first));
    QCOMPARE(widget->property(property), control.first);
    QSignalSpy changes(widget, changed.constData());
    QSignalSpy picks(widget, picked.constData());
    QVERIFY(changes.isValid() && picks.isValid());

    // By code: the same value is no change; another is one, carrying it.
    widget->setProperty(property, control.first);
    QCOMPARE(changes.count(), 0);
    widget->setProperty(property, control.second);
    QCOMPARE(changes.count(), 1);
    // takeFirst() also empties the spy, so the counts below start again from 0.
    QCOMPARE(changes.takeFirst().at(0), control.second);
    QCOMPARE(picks.count(), 0);

    // By the user: picking what it holds is a pick but no change; picking another is both.
    control.pick(widget, control.second);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.takeFirst().at(0), control.second);
    QCOMPARE(changes.count(), 0);
    // The control holds the second value here, which makes the first one a real change.
    control.pick(widget, control.first);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.takeFirst().at(0), control.first);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.takeFirst().at(0), control.first);
    QCOMPARE(widget->property(property), control.first);
}

QTEST_MAIN(TestValueContract)
#include "tst_valuecontract.moc"
