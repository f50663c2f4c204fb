// What one configuration's bundle carries, looked at from a program that
// links it and registers nothing itself. Built once per configuration with
// CABIN_ROOT_DOCUMENT naming its root document.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "display_process.h"
#include "startup.h"

namespace {

// The first test of the program: nothing of ours has run yet.
TEST(Bundle, RootDocumentIsThereBeforeAnyCodeRuns)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(CABIN_ROOT_DOCUMENT)));
}

QStringList bundledDocuments()
{
    QStringList documents;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        documents << it.next();
    return documents;
}

// Every resource a document names, as a path in the resource tree: "qrc:/"
// urls and quoted relative paths of the kinds the pages use.
QStringList namedResources(const QString &document)
{
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable ") + document};
    static const QRegularExpression literal(
        QStringLiteral(R"re("((?:qrc:/)?[\w./-]+\.(?:qml|js|svg|png|jpg|ttf|qm))")re"));
    QStringList paths;
    auto matches = literal.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) {
        QString path = matches.next().captured(1);
        if (path.startsWith(QLatin1String("qrc:/")))
            path.remove(0, 3);
        else if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QStringLiteral(":/"));
        else
            continue;
        paths << path;
    }
    return paths;
}

TEST(Bundle, EveryResourceADocumentNamesIsInTheBundle)
{
    const QStringList documents = bundledDocuments();
    ASSERT_TRUE(documents.contains(QStringLiteral(CABIN_ROOT_DOCUMENT)));
    for (const QString &document : documents) {
        for (const QString &path : namedResources(document))
            EXPECT_TRUE(QFile::exists(path)) << qPrintable(document) << " names " << qPrintable(path);
    }
}

TEST(Bundle, CataloguesTranslateHandlerTexts)
{
    // Texts of several areas, merged into one catalogue per language.
    struct Catalogue {
        const char *path;
        const char *context;
        const char *source;
        const char *translation;
    };
    const Catalogue catalogues[] = {
        {":/i18n/Korvel_de.qm", "ConfigMenuEventHandler", "Failed to set servicemenu state",
         "Fehler beim Setzen des Servicemenü-Zustands"},
        {":/i18n/Korvel_en.qm", "ConfigMenuEventHandler", "Failed to set servicemenu state",
         "Failed to set servicemenu state"},
        {":/i18n/Korvel_de.qm", "ConfigMenuEventHandler", "Failed to commit values", "Fehler beim Übernehmen der Werte"},
        {":/i18n/Korvel_en.qm", "ConfigMenuEventHandler", "Failed to commit values", "Failed to commit values"},
        {":/i18n/Korvel_de.qm", "ColorEventHandler", "Failed to set brightness inner display",
         "Fehler beim Setzen der Helligkeit des inneren Displays"},
        {":/i18n/Korvel_en.qm", "ColorEventHandler", "Failed to set brightness inner display",
         "Failed to set brightness inner display"},
    };
    for (const Catalogue &c : catalogues) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromUtf8(c.path))) << c.path;
        EXPECT_EQ(translator.translate(c.context, c.source), QString::fromUtf8(c.translation)) << c.path << c.source;
    }
}

// A GUI application on an X server of its own, for the checks that need
// the platform's font and image support.
class GuiBundle : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_x.running());
        qputenv("DISPLAY", m_x.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

private:
    XServer m_x{1280, 800};
    int m_argc = 1;
    char m_name[16] = "resources_test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

TEST_F(GuiBundle, PagesAskingForTheirFaceGetTheEmbeddedFont)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
    ASSERT_NE(id, -1);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    ASSERT_EQ(families, QStringList{QStringLiteral("League Spartan")});

    installPageFont();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Futura Bk BT"))).family(), families.first());
}

TEST_F(GuiBundle, EveryPictureLoads)
{
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int pictures = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_FALSE(QImage(path).isNull()) << qPrintable(path);
        pictures++;
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
