// Qt Quick tests of the UV pages' controls, loaded precompiled from the
// resources every configuration carries, on QML stand-ins for the handlers
// they read (the theme's from the appearance pages' tests, their colours
// replaced by this area's).
#include <QQmlEngine>

#include "standinsetup.h"

class UvPagesSetup : public StandInTestSetup
{
public:
    UvPagesSetup() : StandInTestSetup(QStringLiteral(UV_PAGES_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override { setUpStandIns(engine, QStringLiteral(THEME_PAGES_STANDINS_DIR)); }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    UvPagesSetup setup;
    return setup.run(argc, argv, "uv_pages", QUICK_TEST_SOURCE_DIR);
}
