// The two embedded translation catalogues: every key of the program's catalogue gives its
// English text, a missing key shows itself, and the notices are present.

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "app/TranslationCatalogue.h"

namespace {

// Loads the two catalogues into translators of their own, installs both in the application and
// compares what lookups return with fixed texts. The program rows go through
// QCoreApplication::translate and so see the installed translators together with its fallback to
// the key. The notice rows ask each translator directly, which tells which of the two holds an
// entry. Both translators are loaded once before the first test and shared by all rows.
const char* const MMSI_HELP_KEY =
    "MMSI - A unique nine digit number that identifies a particular ship or shore station.\n\n"
    "The MMSI can be programmed only once. Please contact your dealer if you are unsure of your MMSI number.";
// Differs from the key only by the words in brackets after MMSI, so a lookup that merely gave the
// key back would fail this row.
const char* const MMSI_HELP_TEXT =
    "MMSI (Maritime Mobile Service Identity) - A unique nine digit number that identifies a particular ship or "
    "shore station.\n\n"
    "The MMSI can be programmed only once. Please contact your dealer if you are unsure of your MMSI number.";

const char* const SHIP_TYPES[] = {
    "20 = WIG", "30 = Vessel-Fishing", "31 = Vessel-Towing", "32 = Vessel-Tow>200m,breadth>25m",
    "33 = Vessel-Dredge,Underwater OP", "34 = Vessel-Diving OP", "35 = Vessel-Military OP",
    "36 = Vessel-Sailing", "37 = Vessel-Pleasure craft", "40 = HSC", "50 = Pilot vessel",
    "51 = Search & rescue vessel", "52 = Tug", "53 = Port tender", "54 = Anti-pollution vessel",
    "55 = Law enforcement vessel", "58 = Medical transport", "59 = Resolution 18(Mob-83)",
    "60 = Passenger ship", "70 = Cargo ship", "80 = Tanker",
};

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programCatalogue_data();
    void programCatalogue();
    void notices_data();
    void notices();

private:
    // installTranslator keeps only the pointer it is given, so both translators are members and
    // stay alive across all the test functions.
    QTranslator program;
    QTranslator notice;
};

void TestCatalogues::initTestCase()
{
    // Comes before the loads, which find the embedded catalogues by path. If a check in this
    // function fails, Qt Test runs none of the test functions.
    TranslationCatalogue::initResources();
    QVERIFY(program.load(QString::fromLatin1(TranslationCatalogue::PROGRAM_PATH)));
    QVERIFY(notice.load(QString::fromLatin1(TranslationCatalogue::NOTICE_PATH)));
    // Qt asks the translator installed last first: a lookup tries the notices, then falls through
    // to the program's catalogue.
    QVERIFY(QCoreApplication::installTranslator(&program));
    QVERIFY(QCoreApplication::installTranslator(&notice));
}

void TestCatalogues::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&notice);
    QCoreApplication::removeTranslator(&program);
}

void TestCatalogues::programCatalogue_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");

    // Adds a row that expects the key itself as the English text. The tag keeps only the first 40
    // characters of the key, so long keys stay readable in the log.
    auto same = [](const char* pcContext, const char* pcKey) {
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(pcContext, QString::fromUtf8(pcKey).left(40))))
            << QString::fromLatin1(pcContext) << QString::fromUtf8(pcKey) << QString::fromUtf8(pcKey);
    };
    // For keys that are names or shortened texts, all in the QObject context. The texts are read
    // as UTF-8 because some hold curly quotes, which Latin-1 lacks.
    auto differs = [](const char* pcKey, const char* pcEnglish) {
        QTest::newRow(qPrintable(QStringLiteral("QObject: %1").arg(QString::fromUtf8(pcKey).left(40))))
            << QStringLiteral("QObject") << QString::fromUtf8(pcKey) << QString::fromUtf8(pcEnglish);
    };

    for (const char* pcKey : {"Connect", "Enable Log", "MMSI", "More..."})
        same("Tideset", pcKey);
    for (const char* pcKey : {"Tideset", "About", "Close"})
        same("CAboutForm", pcKey);
    // The leading space of " - IN USE" belongs to the key: a lookup matches the source text
    // exactly.
    for (const char* pcKey : {" - IN USE", "About", "Altitude higher than 500m", "At sea level", "Close", "Connect",
                              "Disconnect", "Hide...", "MMSI", "Maritime Mobile Service Identity (MMSI)", "More...",
                              "OFF", "ON", "Start Log", "Stop Log"})
        same("QObject", pcKey);
    for (const char* pcKey : SHIP_TYPES)
        same("QObject", pcKey);
    differs("ConnectCheckTip", "Determining the AIS Device Type...");
    differs("DeviceConfirm", "Save settings to device?");
    differs("DisconnectTip", "Click to connect the device!");
    differs("InvalidCallSignTip", "The field \u201cCall Sign\u201d cannot be left blank");
    differs("InvalidMMSITip", "The entered MMSI is not in the valid range");
    differs("InvalidShipNameTip", "The field \u201cShip's Name\u201d cannot be left blank");
    differs(MMSI_HELP_KEY, MMSI_HELP_TEXT);

    // Without an entry a key shows itself, in any context.
    QTest::newRow("missing key shows itself") << "QObject" << "NoSuchKeyTip" << "NoSuchKeyTip";
    // The same key has an entry under QObject, as a row above shows. The context is part of the
    // lookup, so asking under Tideset must miss it.
    QTest::newRow("key of another context") << "Tideset" << "ConnectCheckTip" << "ConnectCheckTip";
    QTest::newRow("Wi-Fi texts are not in the catalogue") << "QObject" << "Auto Select" << "Auto Select";
}

void TestCatalogues::programCatalogue()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, english);
    // translate takes plain char pointers, so the bytes are held in named arrays that outlive the
    // call.
    const QByteArray oContext = context.toUtf8();
    const QByteArray oKey = key.toUtf8();
    QCOMPARE(QCoreApplication::translate(oContext.constData(), oKey.constData()), english);
}

void TestCatalogues::notices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mustHold");
    QTest::newRow("base notice") << "NoticeBase" << "VELTA System Configurator";
    QTest::newRow("Qt notice") << "NoticeQt" << "GNU Lesser General Public License version 3";
}

void TestCatalogues::notices()
{
    QFETCH(QString, key);
    QFETCH(QString, mustHold);
    const QByteArray oKey = key.toUtf8();
    // QTranslator::translate gives an empty string for a key it lacks, where
    // QCoreApplication::translate gives the key. That is why the emptiness check further down can
    // tell the two catalogues apart.
    const QString strText = notice.translate("QObject", oKey.constData());
    QVERIFY2(strText.contains(mustHold), qPrintable(strText));
    // The notices come from their own catalogue, not from the program's.
    QVERIFY(program.translate("QObject", oKey.constData()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
