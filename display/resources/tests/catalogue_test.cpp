// The German catalogue as the display installs it: words that the pages
// write in English are German there too, so a German panel shows no
// English beside its German texts.
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// Runs as a Qt test without a GUI; each row of germanWords_data becomes one check in germanWords
// against the same loaded catalogue.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // QVERIFY here stops the whole run when the compiled catalogue is missing from the resources,
    // so no row is ever checked against an empty translator.
    void initTestCase() { QVERIFY(m_german.load(QStringLiteral(":/i18n/Korvel_de.qm"))); }
    void germanWords_data();
    void germanWords();

private:
    QTranslator m_german;
};

void CatalogueTest::germanWords_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    // All shown contexts and sources are ASCII while the German texts carry umlauts, hence UTF-8
    // for source and german below and Latin-1 for context.
    const struct {
        const char *context;
        const char *source;
        const char *german;
    } rows[] = {
        {"ServiceStatusMenuForm.ui", "Tubes", "Röhren"},
        {"ServiceStatusMenuForm.ui", "Face", "Gesicht"},
        {"ServiceStatusMenuForm.ui", "Air/Filter", "Luft/Filter"},
        {"ServiceStatusMenuForm.ui", "Shoulder", "Schulter"},
        {"ServiceStatusMenuForm.ui", "System messages", "Systemmeldungen"},
        {"ServiceLogMenuForm.ui", "System messages", "Systemmeldungen"},
        {"ServiceMenuDomainList", "Deco", "Deko"},
        {"SteloServiceMenuForm.ui", "< Back", "< Zurück"},
        {"InnenGeneralForm.ui", "Volume", "Lautstärke"},
        {"SteloGeneralForm.ui", "Air", "Luft"},
        {"StelodisplayMainForm.ui", "Music", "Musik"},
        {"T73InnerscreenMainForm.ui", "Sun", "Sonne"},
        {"T73InnerscreenMainForm.ui", "Comfort", "Komfort"},
        {"T73OuterscreenMainForm.ui", "Air", "Luft"},
        {"T73RedInnerscreenMainForm.ui", "Light", "Licht"},
        {"OuterscreenMainForm.ui", "Sun", "Sonne"},
        {"OnOffSelectionComponent.ui", "ON", "AN"},
        {"OnOffSelectionComponent.ui", "OFF", "AUS"},
        {"OuterSwitchForm.ui", "On", "An"},
        {"T73AirForm.ui", "Body", "Körper"},
        {"T73AirForm.ui", "Off", "Aus"},
        {"DaliManualMenuForm.ui", "Tube %1", "Röhre %1"},
        {"DekoLightMenuForm.ui", "Deco", "Deko"},
        {"PreselectionMenuForm.ui", "Off", "Aus"},
        {"T73SunshineForm.ui", "Intensity", "Intensität"},
        {"T73RedInnenLightForm.ui", "Redlight", "Rotlicht"},
        {"WheelInfoBoxForm.ui", "Back", "Zurück"},
        {"SensorModalForm.ui", "Back", "Zurück"},
    };
    // Each row is named by context and source, e.g. "OnOffSelectionComponent.ui ON"; "System
    // messages" appears under two contexts, so the row names stay distinct.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row.context), QString::fromUtf8(row.source))))
            << QString::fromLatin1(row.context) << QString::fromUtf8(row.source) << QString::fromUtf8(row.german);
}

void CatalogueTest::germanWords()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    // QTranslator::translate returns an empty string when the catalogue lacks the pair, so a
    // missing entry fails here instead of passing as English; "Tube %1" is matched with its
    // placeholder unfilled.
    QCOMPARE(m_german.translate(context.toLatin1().constData(), source.toUtf8().constData()), german);
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
