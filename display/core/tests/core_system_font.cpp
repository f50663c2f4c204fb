// Which file the root window's second face is loaded from.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "systemfont.h"

class SystemFontTest : public QObject
{
    Q_OBJECT

private slots:
    void cabinPathFirst_data();
    void cabinPathFirst();
};

void SystemFontTest::cabinPathFirst_data()
{
    // Each row says which of the two files exists and which relative path systemFontUrl must pick:
    // the cabin's whenever it exists.
    QTest::addColumn<bool>("atCabinPath");
    QTest::addColumn<bool>("atDebianPath");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("both") << true << true << "DejaVuSans.ttf";
    QTest::newRow("only the cabin's") << true << false << "DejaVuSans.ttf";
    QTest::newRow("only Debian's") << false << true << "dejavu/DejaVuSans.ttf";
    QTest::newRow("neither: the cabin's, to fail loudly") << false << false << "DejaVuSans.ttf";
}

void SystemFontTest::cabinPathFirst()
{
    QFETCH(bool, atCabinPath);
    QFETCH(bool, atDebianPath);
    QFETCH(QString, loaded);

    QTemporaryDir fonts;
    // Both candidates live in one temporary directory; the dejavu subdirectory must exist for the
    // Debian-style path to be created.
    QVERIFY(fonts.isValid() && QDir(fonts.path()).mkdir(QStringLiteral("dejavu")));
    const QString cabin = fonts.filePath(QStringLiteral("DejaVuSans.ttf"));
    const QString debian = fonts.filePath(QStringLiteral("dejavu/DejaVuSans.ttf"));
    for (const auto &[present, path] : {std::pair{atCabinPath, cabin}, std::pair{atDebianPath, debian}}) {
        QFile file(path);
        // Opening for writing creates an empty file, since only existence matters; a file marked
        // absent is never created.
        QVERIFY(!present || file.open(QIODevice::WriteOnly));
    }
    // For "only Debian's" the expected URL is the local-file URL of fonts/dejavu/DejaVuSans.ttf.
    QCOMPARE(systemFontUrl(cabin, debian), QUrl::fromLocalFile(fonts.filePath(loaded)));
}

QTEST_GUILESS_MAIN(SystemFontTest)
#include "core_system_font.moc"
