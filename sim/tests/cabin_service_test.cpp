// The stand-in's service commands through the real client library: a
// software update with its progress, restart, the download check and new
// service codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include "sim_test_support.h"

namespace {

class CabinService : public StandInTest {
protected:
    void SetUp() override
    {
        StandInTest::SetUp();
        // Each progress step stays long enough to be seen by a test polling
        // on a busy machine.
        control("timing update=200 restart=5");
        control("set SV_SOFTWARE_VERSION 3.2.1");
    }
    // The client library's connection was dropped and it came back on a new
    // one, within 3 s.
    bool reconnected()
    {
        uint32_t language = 0;
        for (int i = 0; i < 1500; i++) {
            if (client_get_int(SV_LANGUAGE, &language) == 1) {
                for (const SimRequest &request : sim_journal(sim))
                    if (request.client > 1)
                        return true;
            }
            usleep(2000);
        }
        return false;
    }
};

struct Offer {
    const char *name;
    const char *offer;
    uint16_t install;
};

class Update : public CabinService, public testing::WithParamInterface<Offer> {
};

// The notice counts up, the offered version runs, the offer is gone and
// centrald restarts.
TEST_P(Update, InstallsTheOfferWithProgressAndRestarts)
{
    const Offer &offer = GetParam();
    control(std::string("set ") + offer.offer + " 3.4.0");
    ASSERT_EQ(client_trigger_action(offer.install, ORIGIN_USER), 1);
    EXPECT_TRUE(becomes("SV_ERROR_MESSAGE", "Installation 3.4.0: 50 %"));
    EXPECT_EQ(stored("SV_ERROR_ACTIVE"), "1");
    EXPECT_TRUE(becomes("SV_SOFTWARE_VERSION", "3.4.0"));
    EXPECT_EQ(stored(offer.offer), "");
    EXPECT_EQ(stored("SV_ERROR_ACTIVE"), "0");
    EXPECT_TRUE(reconnected());
}

INSTANTIATE_TEST_SUITE_P(Offers, Update,
                         testing::Values(Offer{"usb", "SV_USB_SOFTWARE_VERSION", SV_USB_UPDATE_INSTALL},
                                         Offer{"ota", "SV_OTA_SOFTWARE_VERSION", SV_OTA_UPDATE_INSTALL}),
                         [](const testing::TestParamInfo<Offer> &info) { return std::string(info.param.name); });

TEST_F(CabinService, RestartDropsTheConnection)
{
    ASSERT_EQ(client_trigger_action(SV_SYSTEM_RESTART, ORIGIN_USER), 1);
    EXPECT_TRUE(reconnected());
}

TEST_F(CabinService, NothingOfferedInstallsNothing)
{
    ASSERT_EQ(client_trigger_action(SV_USB_UPDATE_INSTALL, ORIGIN_USER), 1);
    usleep(50000);
    EXPECT_EQ(stored("SV_SOFTWARE_VERSION"), "3.2.1");
    EXPECT_EQ(stored("SV_ERROR_ACTIVE"), "0");
}

// A new code of a level logs in at that level; the old one no longer does.
TEST_F(CabinService, NewServiceCodeReplacesTheOldOne)
{
    control("auth 1111 1");
    control("auth 2222 2");
    ASSERT_EQ(client_set_string(SV_SERVICE_CODE_LEVEL1, "4711", ORIGIN_USER), 1);
    for (int i = 0; i < 1500 && client_authenticate("4711") != 1; i++)
        usleep(2000);
    EXPECT_EQ(client_authenticate("4711"), 1);
    EXPECT_EQ(client_authenticate("1111"), 0);
    EXPECT_EQ(client_authenticate("2222"), 2);
}

}  // namespace
