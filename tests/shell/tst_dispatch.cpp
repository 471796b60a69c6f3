/*
 * Tests that a FormModel routes a clicked control name through its handler table. Plain names go
 * to handlers registered with onClick, and names of the form "NAME_index" go to handlers
 * registered with onClickEach, which receive the index. Every data row checks both dispatchClick,
 * whose result says whether a handler ran, and click(). The last test lets a handler delete its
 * own model while the call is under way.
 */
#include "shell/formmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pel;

namespace {

// A model with one plain control, one array and a record of what ran.
class Recorder final : public FormModel {
public:
    Recorder() : FormModel(u"Test"_s)
    {
        onClick(u"Start"_s, &Recorder::Start_Click);
        // An array handler gets the number after the underscore, so "PLUS_12" calls
        // PLUS_Click(12).
        onClickEach(u"PLUS"_s, &Recorder::PLUS_Click);
        onClick(u"w1"_s, [this] { ran << u"w1"_s; });
    }
    void Start_Click() { ran << u"Start"_s; }
    void PLUS_Click(int Index) { ran << u"PLUS %1"_s.arg(Index); }
    QStringList ran;
};

} // namespace

// Every click reaches its handler through the model's one table.
class TestDispatch : public QObject {
    Q_OBJECT

private slots:
    void namesReachTheirHandlers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("plain control") << u"Start"_s << QStringList{u"Start"_s};
        QTest::newRow("array, first") << u"PLUS_0"_s << QStringList{u"PLUS 0"_s};
        QTest::newRow("array, two digits") << u"PLUS_12"_s << QStringList{u"PLUS 12"_s};
        QTest::newRow("name with a digit, not an array") << u"w1"_s << QStringList{u"w1"_s};
        QTest::newRow("unknown") << u"Stop"_s << QStringList{};
        // Array names match case-sensitively.
        QTest::newRow("array name in another case") << u"plus_1"_s << QStringList{};
        QTest::newRow("a plain control is no array") << u"Start_1"_s << QStringList{};
        QTest::newRow("tail that is no index") << u"PLUS_x"_s << QStringList{};
        QTest::newRow("negative tail") << u"PLUS_-1"_s << QStringList{};
        QTest::newRow("prefix of a name") << u"w"_s << QStringList{};
    }
    void namesReachTheirHandlers()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, ran);
        Recorder model;
        QCOMPARE(model.dispatchClick(name), !ran.isEmpty());
        QCOMPARE(model.ran, ran);
        // Cleared so that the run through click() is checked on its own.
        model.ran.clear();
        model.click(name);
        QCOMPARE(model.ran, ran);
    }

    // A handler may close its own window: the model and its table go while
    // the handler runs.
    void handlerMayDestroyItsModel()
    {
        bool after = false;
        auto* model = new Recorder;
        model->onClick(u"Zamknij"_s, [model, &after] {
            delete model;
            after = true;
        });
        // The handler deletes the model during this call, yet the call must still report that a
        // handler ran.
        QVERIFY(model->dispatchClick(u"Zamknij"_s));
        QVERIFY(after);
    }
};

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
