// SPDX-License-Identifier: GPL-3.0-or-later
// KRunner's own test harness (Debian's libkf5runner-dev): the real runner
// manager loads the installed plugin file and matches through it, over a
// private session bus that starts quorvel-search (krunner_test.sh).
// KRunner 5.103's harness uses QProcess without including it.
#include <QAction>
#include <QProcess>
#include <QTest>
// clang-format off: after QProcess
#include <KRunner/AbstractRunnerTest>
// clang-format on

using namespace Plasma;

class QuorvelRunnerTest : public AbstractRunnerTest {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        initProperties();
        QCOMPARE(runner->id(), QStringLiteral("com.example.quorvel"));
    }

    void conversionsMatch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("note");
        QTest::newRow("length") << "10 mi to km"
                                << "10 mile = 16.09344 kilometer"
                                << "read as: 10 mile [british & us] -> kilometer [metric]";
        QTest::newRow("substance")
            << "2 cups flour to g"
            << "2 cup = 249.837177744 gram"
            << "read as: 2 cup [u.s. & british] -> gram [european] (Cooking); substance: flour, "
               "U.S. all-purpose 0.528 kg/l; cups as u.s. & british (U.S. units, the default), "
               "not european";
        QTest::newRow("feet and inches") << "5'11\" in cm"
                                         << "5 foot 11 inch = 180.34 centimeter"
                                         << "read as: 5 foot [british & us] + 11 inch [british & "
                                            "us] -> centimeter [metric]";
    }
    void conversionsMatch() {
        QFETCH(QString, query);
        QFETCH(QString, answer);
        QFETCH(QString, note);
        launchQuery(query);
        const QList<QueryMatch> matches = manager->matches();
        QCOMPARE(matches.size(), 1);
        const QueryMatch& m = matches.first();
        QCOMPARE(m.text(), answer);
        QCOMPARE(m.subtext(), note);
        QCOMPARE(m.type(), QueryMatch::ExactMatch);
        QCOMPARE(m.relevance(), 1.0);
        // Both copy actions come with the match.
        QStringList actions;
        for (const QAction* a : manager->actionsForMatch(m)) actions << a->text();
        QCOMPARE(actions, QStringList({"Copy the answer", "Copy the value alone"}));
    }

    // Water taken for a substance not named: the match ranks below a whole one.
    void aPartialConversionRanksLower() {
        launchQuery("1 cup to g");
        QCOMPARE(manager->matches().size(), 1);
        QCOMPARE(manager->matches().first().text(), QStringLiteral("1 cup = 236.5882365 gram"));
        QVERIFY(manager->matches().first().relevance() < 1.0);
    }

    void whatIsNoConversionMatchesNothing_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("a word") << "hello";
        QTest::newRow("an application") << "firefox";
        QTest::newRow("units that do not convert") << "10 mile to kg";
        QTest::newRow("below absolute zero") << "-500 C to F";
    }
    void whatIsNoConversionMatchesNothing() {
        QFETCH(QString, query);
        launchQuery(query);
        QVERIFY2(manager->matches().isEmpty(), qPrintable(manager->matches().value(0).text()));
    }
};

QTEST_GUILESS_MAIN(QuorvelRunnerTest)

#include "krunner_test.moc"
