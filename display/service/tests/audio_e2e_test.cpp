// The audio service pages end to end on the displays with the studio
// interface: web-radio stations edited on the keyboard and taken from the
// station directory, the music and relax playlists filled from the USB
// stick, reordered and emptied again. What reaches centrald is read from the
// stand-in's journal and values, what shows from the probe and from grabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "service_display.h"

using namespace service_e2e;

namespace {

const char MUSIC_HINT[] = "musicHint=Keine_Dateien_in_Musik_Playlist_vorhanden._Voreinstellung_wird_verwendet.";
const char RELAX_HINT[] = "relaxHint=Keine_Dateien_in_Relax_Playlist_vorhanden._Voreinstellung_wird_verwendet.";
const char USB_HINT[] = "usbHint=USB-Stick_einstecken,_um_neue_Dateien_hinzuzufügen.";
const char KLASSIK_URL[] = "http://klassik.example/stream";
// Drags start this far left of a page's centre, off its buttons and fields.
constexpr int ASIDE = 250;

// One station record: the name in 200 bytes, the address in 1024, each
// padded with NUL bytes.
std::string record(const std::string &name, const std::string &url)
{
    std::string bytes(1224, '\0');
    bytes.replace(0, name.size(), name);
    bytes.replace(200, url.size(), url);
    return bytes;
}

// The stations as centrald keeps them, and the uploads so far, each checked
// to carry the audio helper's origin.
std::string stations(Display &display)
{
    std::vector<uint8_t> bytes;
    sim_get_buffer(display.sim(), SV_WEBRADIO_INFO, &bytes);
    return std::string(bytes.begin(), bytes.end());
}
int uploads(Display &display)
{
    int count = 0;
    for (const SimRequest &request : sim_journal(display.sim())) {
        if (request.command == IPC_CMD_SET_BUFFER && request.id == SV_WEBRADIO_INFO) {
            EXPECT_EQ(request.origin, uint32_t(ORIGIN_AUDIO));
            ++count;
        }
    }
    return count;
}

// Taps `target` on a page that scrolls: where it shows, else scrolled back
// to the top and then down to it.
bool reach(Display &display, const std::string &list, const std::string &target)
{
    if (display.where(target, 1000).x >= 0)
        return display.tap(target);
    for (int drag = 0; drag < 3 && display.where(target, 300).x < 0; ++drag)
        display.scroll(list, -400, ASIDE);
    return display.tapIn(list, target, ASIDE);
}

class AudioPages : public testing::Test
{
protected:
    // One program run walks both pages.
    void road(const char *name, bool httpKey)
    {
        shown = std::make_unique<Display>(name);
        ASSERT_TRUE(shown->start()) << shown->output();
        ASSERT_TRUE(shown->login(LEVEL3_CODE)) << shown->probe();
        sim_journal_clear(shown->sim());
        ASSERT_TRUE(shown->tapIn("domainView", "domain5")) << shown->probe();
        ASSERT_TRUE(shown->waitFor("panels=audioMenu")) << shown->probe();
        ASSERT_NO_FATAL_FAILURE(studioModes());
        ASSERT_NO_FATAL_FAILURE(stationByKeyboard(httpKey));
        ASSERT_NO_FATAL_FAILURE(stationFromTheDirectory());
        ASSERT_NO_FATAL_FAILURE(playlists());
    }
    void TearDown() override
    {
        if (shown) {
            EXPECT_EQ(displayWarnings(shown->output()), std::vector<std::string>()) << shown->output();
        }
    }

    void studioModes();
    void stationByKeyboard(bool httpKey);
    void stationFromTheDirectory();
    void playlists();

    // A grab once `target` has come to rest since the page last changed:
    // by then the page has been drawn as the probe reports it.
    bool grab(const std::string &target, const char *what) const
    {
        return shown->where(target).x >= 0 && shown->grab(shown->name() + "_" + what + ".png");
    }
    // The object names of the station rows, in their order on the page.
    std::vector<std::string> stationRows() const
    {
        std::vector<std::string> rows;
        std::istringstream names(shown->shown("stationRows"));
        for (std::string name; std::getline(names, name, ',');)
            rows.push_back(name);
        return rows;
    }
    // The object name of the station row shown at `index`.
    std::string stationRow(size_t index) const
    {
        const std::vector<std::string> rows = stationRows();
        return index < rows.size() ? rows[index] : "none";
    }

    // After an upload the rows are made anew, under new names, from the list
    // centrald then reports; a row is touched by its name only once they
    // show `stations` (NAME|URL,...) in their order on the page.
    bool rowsMadeAnew(const std::vector<std::string> &before, const std::string &stations) const
    {
        // Until the old rows are deleted, both stand in the column.
        return waitUntil([&]() {
            const std::vector<std::string> now = stationRows();
            const auto old = [&](const std::string &name) {
                return std::find(before.begin(), before.end(), name) != before.end();
            };
            return shown->shown("stations") == stations && std::none_of(now.begin(), now.end(), old);
        });
    }

    std::unique_ptr<Display> shown;
    std::string url;  // the address typed for the first station
};

// Without the studio interface neither the web-radio switch nor the
// web-radio mode; with it, once studio and web radio are selectable, the
// web-radio mode hides the channel row and offers "+".
void AudioPages::studioModes()
{
    Display &display = *shown;
    display.control("set SV_PILL_AUDIO_AVAILABLE 1");
    ASSERT_TRUE(display.waitFor("studioRows=BCD/Pulse,Kanäle studioMode=Pulse studioModeCount=2 cutLabels="))
        << display.probe();
    EXPECT_TRUE(grab("studioModeCombo", "audio_without_webradio"));
    display.control("set SV_PILL_AUDIO_AVAILABLE 3");
    ASSERT_TRUE(display.waitFor("studioRows=Webradio_auswählbar,BCD/Pulse,Kanäle studioModeCount=2")) << display.probe();

    ASSERT_TRUE(display.tap("studioSwitch"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_BOOL, SV_STUDIO_SELECTABLE, 1));
    ASSERT_TRUE(display.tap("webradioSwitch"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_BOOL, SV_WEBRADIO_SELECTABLE, 1));
    ASSERT_TRUE(display.waitFor("studioRows=Webradio_auswählbar,BCD/Pulse/Webradio,Kanäle studioModeCount=3 "
                                "studioModeEnabled=true"))
        << display.probe();
    ASSERT_TRUE(choose(display, "studioModeCombo", "Webradio")) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_BCD_PULSE_SELECT, 1));
    ASSERT_TRUE(display.waitFor("studioRows=Webradio_auswählbar,BCD/Pulse/Webradio studioMode=Webradio stations="))
        << display.probe();
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_STUDIO_SELECTABLE), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_WEBRADIO_SELECTABLE), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_BCD_PULSE_SELECT), std::vector<std::string>{"2"});
}

// "+" adds an empty row and writes nothing; its name typed uploads it, then
// its address, on the keyboard with the web-address key where it has one.
void AudioPages::stationByKeyboard(bool httpKey)
{
    Display &display = *shown;
    ASSERT_TRUE(display.tap("addButton"));
    ASSERT_TRUE(display.waitFor("stations=_|_")) << display.probe();
    EXPECT_EQ(uploads(display), 0);

    std::vector<std::string> rows = stationRows();
    ASSERT_TRUE(display.tap(stationRow(0) + ".nameField")) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor(std::string("keyboard=1 typed=0 http=") + (httpKey ? "0" : "-"))) << display.probe();
    ASSERT_TRUE(display.type("Welle")) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT, 1));
    EXPECT_EQ(uploads(display), 1);
    EXPECT_TRUE(stations(display) == record("Welle", ""));
    ASSERT_TRUE(display.waitFor("keyboard=0")) << display.probe();
    ASSERT_TRUE(rowsMadeAnew(rows, "Welle|_")) << display.probe();

    rows = stationRows();
    ASSERT_TRUE(display.tap(stationRow(0) + ".urlField")) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor(std::string("keyboard=1 typed=0 http=") + (httpKey ? "1" : "-"))) << display.probe();
    url = "welle.example";
    if (httpKey) {
        // The key offers what the keyboard's capitals layer names it.
        ASSERT_TRUE(display.tap("screenKeyboard.http"));
        ASSERT_TRUE(display.waitFor("typed=8")) << display.probe();
        url = "https://" + url;
    }
    ASSERT_TRUE(display.type("welle.example", !httpKey)) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT, 2));
    EXPECT_EQ(uploads(display), 2);
    EXPECT_TRUE(stations(display) == record("Welle", url));
    ASSERT_TRUE(display.waitFor("keyboard=0")) << display.probe();
    ASSERT_TRUE(rowsMadeAnew(rows, "Welle|" + url)) << display.probe();
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT), (std::vector<std::string>{"1", "1"}));
}

// A second row filled from the directory: a country, back, another country,
// a station; both stations uploaded.
void AudioPages::stationFromTheDirectory()
{
    Display &display = *shown;
    ASSERT_TRUE(display.tap("addButton"));
    ASSERT_TRUE(display.waitFor("stations=Welle|" + url + ",_|_")) << display.probe();
    const std::vector<std::string> rows = stationRows();
    ASSERT_TRUE(display.tap(stationRow(1) + ".preselectionButton")) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor("panels=webradioPreselection directory=Deutschland,Österreich")) << display.probe();
    EXPECT_TRUE(grab("directoryRow-1", "webradio_countries"));
    ASSERT_TRUE(display.tap("directoryRow-1"));
    ASSERT_TRUE(display.waitFor("directory=Alpenwelle")) << display.probe();
    ASSERT_TRUE(display.tap("backButton"));
    ASSERT_TRUE(display.waitFor("directory=Deutschland,Österreich")) << display.probe();
    ASSERT_TRUE(display.tap("directoryRow-0"));
    ASSERT_TRUE(display.waitFor("directory=Radio_Eins,Klassik")) << display.probe();
    EXPECT_TRUE(grab("directoryRow-1", "webradio_stations"));
    EXPECT_EQ(uploads(display), 2);
    ASSERT_TRUE(display.tap("directoryRow-1"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT, 3));
    EXPECT_EQ(uploads(display), 3);
    EXPECT_TRUE(stations(display) == record("Welle", url) + record("Klassik", KLASSIK_URL));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT).back(), "2");
    // Every row label shows whole, the stations' too.
    ASSERT_TRUE(display.waitFor("panels=audioMenu directory=-")) << display.probe();
    ASSERT_TRUE(rowsMadeAnew(rows, "Welle|" + url + ",Klassik|" + KLASSIK_URL)) << display.probe();
    EXPECT_TRUE(display.waitFor("cutLabels=", 3000)) << display.probe();
    EXPECT_TRUE(grab(stationRow(1) + ".urlField", "audio"));
}

// The USB files added to both lists, moved and deleted by name; the rows
// follow what centrald announces, and each edit reloads the helper's lists.
void AudioPages::playlists()
{
    Display &display = *shown;
    ASSERT_TRUE(display.tapIn("audioMenu.scrollArea", "playlistArea", ASIDE)) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor(std::string("panels=audioPlaylist music= ") + MUSIC_HINT + " relax= " + RELAX_HINT +
                                " usb=Sonnenaufgang.mp3,Meeresrauschen.mp3 usbHint="))
        << display.probe();
    EXPECT_TRUE(grab("usbaudiofile-1.endAddButton", "playlist_empty"));
    sim_journal_clear(display.sim());

    const struct {
        const char *button;
        int id;
        const char *file;
        const char *rows;
    } edits[] = {
        {"usbaudiofile-0.startAddButton", SV_PLAYLIST_MUSIC_ADD, "Sonnenaufgang.mp3", "music=Sonnenaufgang.mp3 musicHint="},
        {"usbaudiofile-1.startAddButton", SV_PLAYLIST_MUSIC_ADD, "Meeresrauschen.mp3",
         "music=Sonnenaufgang.mp3,Meeresrauschen.mp3"},
        {"usbaudiofile-1.endAddButton", SV_PLAYLIST_RELAX_ADD, "Meeresrauschen.mp3", "relax=Meeresrauschen.mp3 relaxHint="},
        {"usbaudiofile-0.endAddButton", SV_PLAYLIST_RELAX_ADD, "Sonnenaufgang.mp3",
         "relax=Meeresrauschen.mp3,Sonnenaufgang.mp3"},
        {"playmusic-1.upButton", SV_PLAYLIST_MUSIC_MOVE_UP, "Meeresrauschen.mp3",
         "music=Meeresrauschen.mp3,Sonnenaufgang.mp3"},
        {"playrelax-0.downButton", SV_PLAYLIST_RELAX_MOVE_DOWN, "Meeresrauschen.mp3",
         "relax=Sonnenaufgang.mp3,Meeresrauschen.mp3"},
        {"playmusic-0.downButton", SV_PLAYLIST_MUSIC_MOVE_DOWN, "Meeresrauschen.mp3",
         "music=Sonnenaufgang.mp3,Meeresrauschen.mp3"},
        {"playrelax-1.upButton", SV_PLAYLIST_RELAX_MOVE_UP, "Meeresrauschen.mp3",
         "relax=Meeresrauschen.mp3,Sonnenaufgang.mp3"},
        {"playmusic-0.deleteButton", SV_PLAYLIST_MUSIC_DELETE, "Sonnenaufgang.mp3", "music=Meeresrauschen.mp3"},
        {"playrelax-1.deleteButton", SV_PLAYLIST_RELAX_DELETE, "Sonnenaufgang.mp3", "relax=Meeresrauschen.mp3"},
        {"playmusic-0.deleteButton", SV_PLAYLIST_MUSIC_DELETE, "Meeresrauschen.mp3", MUSIC_HINT},
        {"playrelax-0.deleteButton", SV_PLAYLIST_RELAX_DELETE, "Meeresrauschen.mp3", RELAX_HINT},
    };
    std::map<int, int> sent;
    size_t step = 0;
    for (const auto &edit : edits) {
        SCOPED_TRACE(edit.button);
        ASSERT_TRUE(reach(display, "audioPlaylist.scrollArea", edit.button)) << display.lastLine("at ");
        ASSERT_TRUE(writes(display, IPC_CMD_SET_STRING, edit.id, ++sent[edit.id]));
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_STRING, edit.id).back(), edit.file);
        ASSERT_TRUE(display.waitFor(edit.rows)) << display.probe();
        EXPECT_EQ(sim_audio_commands(display.sim()), std::vector<uint8_t>(++step, 19));
        if (step == 4) {
            // The first row moves only down, the last only up.
            ASSERT_TRUE(display.where("playmusic-0.downButton").x >= 0 && display.where("playmusic-1.upButton").x >= 0);
            const std::string at = display.lastLine("at ");
            for (const char *hidden : {"playmusic-0.upButton=", "playmusic-1.downButton=", "playrelax-0.upButton=",
                                       "playrelax-1.downButton="})
                EXPECT_EQ(at.find(hidden), std::string::npos) << hidden;
            EXPECT_TRUE(grab("playmusic-1.upButton", "playlist_filled"));
        }
    }
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_SET_STRING), int(std::size(edits)));

    // The stick pulled: only its hint.
    sim_set_buffer(display.sim(), SV_AUDIO_USB_FILE_LIST, {});
    ASSERT_TRUE(display.waitFor(std::string("usb= ") + USB_HINT)) << display.probe();
}

TEST_F(AudioPages, T73InnerDisplay)
{
    road("t73innerscreen", true);
}

TEST_F(AudioPages, StandingCabin)
{
    road("stelodisplay", false);
}

}  // namespace
