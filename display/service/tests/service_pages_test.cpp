// The service menu and its panels on the program's real handlers over the
// stand-in's socket: the domain list per cabin and login, the routing of
// panels, keyboards and sub-panels, and what each panel sends.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "client.h"
#include "configuration.h"
#include "configmenueventhandler.h"
#include "coretest.h"
#include "eventhandlermanager.h"
#include "keepgldriver.h"
#include "serviceeventhandler.h"
#include "statusmenueventhandler.h"

namespace {

const char *const HOST_QML = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/"
Window {
    width: 1280
    height: 800
    visible: true
    Item {
        anchors.fill: parent
        %1 { id: serviceMenu; state: "active" }
    }
}
)";

}  // namespace

class ServicePagesTest : public QObject
{
    Q_OBJECT

public:
    explicit ServicePagesTest(const char *page) : m_page(page) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnTheStatusPanel();
    void gallery();

private:
    QQuickItem *item(const char *name) const;
    QObject *menu() const { return item("serviceMenuItem"); }
    QStringList domains() const;

    const char *m_page;
    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
    QStringList m_warnings;
};

static QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

QQuickItem *ServicePagesTest::item(const char *name) const
{
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    QQuickItem *found = findItem(window->contentItem(), QLatin1String(name));
    if (!found)
        qFatal("no item %s", name);
    return found;
}

void ServicePagesTest::initTestCase()
{
    keepGlDriverLoaded();
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
    QVERIFY(font != -1);
    QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(font));

    EventHandlerManager &manager = EventHandlerManager::instance();
    manager.registerContextProperties(m_engine);
    connect(&m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_warnings << warning.toString();
    });
    m_engine.loadData(QString::fromLatin1(HOST_QML).arg(QLatin1String(m_page)).toUtf8());
    QVERIFY(!m_engine.rootObjects().isEmpty());
    {
        OutputCapture quiet(STDOUT_FILENO);
        manager.connectHandlers(*qGuiApp, m_engine);
    }
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(m_engine.rootObjects().first())));
}

void ServicePagesTest::init()
{
    sim_journal_clear(m_standIn.sim());
}

void ServicePagesTest::cleanup()
{
    QCOMPARE(m_warnings, QStringList());
    m_warnings.clear();
}

void ServicePagesTest::opensOnTheStatusPanel()
{
    QVERIFY(item("serviceStatusMenu")->isVisible());
}

// SERVICE_PAGE names the page: ServiceMenu (default) or SteloServiceMenu.
// Every domain's panel, for a look at the layout.
void ServicePagesTest::gallery()
{
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    QDir().mkpath(QStringLiteral(SERVICE_GALLERY_DIR));
    for (int id = 0; id <= 16; ++id) {
        QMetaObject::invokeMethod(item("serviceMenuDomainList"), "domainSelected", Q_ARG(int, id));
        QTest::qWait(50);
        const QString path = QStringLiteral(SERVICE_GALLERY_DIR "/%1-%2.png").arg(QLatin1String(m_page)).arg(id);
        QVERIFY(window->grabWindow().save(path));
    }
}

int main(int argc, char **argv)
{
    const QByteArray page = qEnvironmentVariableIsSet("SERVICE_PAGE") ? qgetenv("SERVICE_PAGE") : "ServiceMenu";
    Configuration::select(page == "SteloServiceMenu" ? APPLICATION_STELO : APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    ServicePagesTest test(page.constData());
    return QTest::qExec(&test, argc, argv);
}

#include "service_pages_test.moc"
