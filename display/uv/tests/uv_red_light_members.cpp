// What one configuration's program publishes of the red-light members:
// built once per configuration against its library.
#include <gtest/gtest.h>

#include "configuration.h"
#include "preselectioneventhandler.h"
#include "sunshineeventhandler.h"

namespace {

// Looks the name up in the class's meta-object, which also counts properties inherited from base
// classes; a negative index means absent.
bool hasProperty(const QMetaObject &meta, const char *name)
{
    return meta.indexOfProperty(name) >= 0;
}

// The signature must be in Qt's normalized form, types only and no blanks, as in
// "redPerformanceChanged(uint)", or the lookup misses a signal that exists.
bool hasSignal(const QMetaObject &meta, const char *signature)
{
    return meta.indexOfSignal(signature) >= 0;
}

TEST(RedLightMembers, OnlyTheRedLightConfigurationsHaveThem)
{
    // Only these two applications expect the red members; every other configuration expects each
    // of them absent.
    const bool red = CABIN_TEST_APPLICATION == APPLICATION_T73REDAUSSEN ||
                     CABIN_TEST_APPLICATION == APPLICATION_T73REDINNEN;
    const QMetaObject &sunshine = SunshineEventHandler::staticMetaObject;
    // Each name is compared with the flag both ways, so a member missing from a red build fails
    // just as one leaking into another build; the name tells which.
    for (const char *name : {"redEUFrontend", "redHeadlightAvailable", "redHeadlightSelectable", "redHeadlight",
                             "redPerformance", "faceRedIntensity", "faceRedIntensityMax", "faceWarmthIntensity",
                             "faceWarmthIntensityMax", "bodyRedIntensity", "bodyRedIntensityMax",
                             "bodyWarmthIntensity", "bodyWarmthIntensityMax", "RED_UNDEFINED", "RED_RECOVERY"})
        EXPECT_EQ(hasProperty(sunshine, name), red) << name;
    for (const char *signature : {"redEUFrontendChanged(bool)", "redPerformanceChanged(uint)",
                                  "bodyWarmthIntensityMaxChanged(uint)"})
        EXPECT_EQ(hasSignal(sunshine, signature), red) << signature;
    // Present in every configuration.
    EXPECT_TRUE(hasProperty(sunshine, "intensity"));

    const QMetaObject &preselection = PreselectionEventHandler::staticMetaObject;
    EXPECT_EQ(hasProperty(preselection, "redPerformance"), red);
    EXPECT_EQ(hasSignal(preselection, "redPerformanceChanged(uint)"), red);
    EXPECT_TRUE(hasProperty(preselection, "uvPerformance"));
    // The configuration table's redLight flag must agree with what the build publishes.
    EXPECT_EQ(Configuration::find(CABIN_TEST_APPLICATION)->redLight, red);
}

}  // namespace
