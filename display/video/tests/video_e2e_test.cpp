// The outer displays' video end to end, one program per configuration: the
// full-screen playlist after the user's inactivity (videos and a picture in
// turn, wrapping, closed by a touch, by a cabin error, the end list after a
// session, a file that does not decode) where the cabin's display kind shows
// it, and the feature tile's clip for each side-bar button, looping; the tile
// and the playlist also when their video started while the GUI thread was
// blocked; and the playlist when centrald goes away while it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include "probed_cabin.h"

namespace {

struct TileRow {
    Point at;              // a side-bar button
    const char *expected;  // the probe's tile fields afterwards
};

struct VideoCabin {
    const char *name;
    bool plays;               // the display kind shows the playlist
    bool fullRoad;            // also errors, the end list and a broken file
    const char *tileAtStart;  // the tile right after the start
    const char *startLine;    // a console line of the start, or nullptr
    std::vector<TileRow> tiles;
};

const VideoCabin CABINS[] = {
    {"outerscreen", true, true, "tile=1 poster=sunshine_end.jpg clip=sunshine caption=Sonne", nullptr,
     {
         {{100, 400}, "tile=1 poster=audio_end.jpg clip=audio caption=Audio"},
         {{100, 667}, "tile=1 poster=voice_end.jpg clip=voice caption=Voice"},
         {{1180, 99}, "tile=1 poster=aircon_end.jpg clip=aircon caption=Klima"},
         {{1180, 299}, "tile=1 poster=air_end.jpg clip=air caption=L%C3%BCftung"},
         {{1180, 499}, "tile=1 poster=aroma_end.jpg clip=aroma caption=Aroma"},
         {{1180, 699}, "tile=1 poster=aqua_end.jpg clip=aqua caption=Aqua"},
         {{100, 132}, "tile=1 poster=sunshine_end.jpg clip=sunshine caption=Sonne"},
     }},
    {"t73outerscreen", true, false, "tile=0 poster=- clip=-", "no video source for id: 0",
     {
         {{100, 666}, "tile=1 poster=air_end.jpg clip=air caption=L%C3%BCftung"},
         {{1180, 132}, "tile=1 poster=audio_end.jpg clip=audio caption=Audio"},
         {{1180, 400}, "tile=1 poster=voice_end.jpg clip=voice caption=Voice"},
         {{1180, 667}, "tile=1 poster=aqua_end.jpg clip=aqua caption=Aqua"},
         {{100, 132}, "tile=0 poster=aqua_end.jpg clip=aqua"},
     }},
    {"t73redouterscreen", false, false, "tile=0 poster=- clip=-", "no video source for id: 0",
     {
         {{100, 600}, "tile=1 poster=air_end.jpg clip=air caption=L%C3%BCftung"},
         {{1180, 199}, "tile=1 poster=audio_end.jpg clip=audio caption=Audio"},
         {{1180, 600}, "tile=1 poster=voice_end.jpg clip=voice caption=Voice"},
         {{100, 199}, "tile=0 poster=voice_end.jpg clip=voice"},
     }},
};

// Names with a blank, quotes, '#', '%', '!', an apostrophe and an umlaut.
const char *const FIRST_VIDEO = "Sonne \xc3\xbc #1 \"100%\" it's!.webm";
const char *const FIRST_VIDEO_URL = "Sonne%20%C3%BC%20%231%20%22100%25%22%20it's!.webm";
const char *const PICTURE = "Bild 50% #2.png";
const char *const PICTURE_URL = "Bild%2050%25%20%232.png";
const char *const BUILT_IN = "vyr_intro.webm";

std::string screenshot(const std::string &name, const char *moment)
{
    return std::string(VIDEO_SCREENSHOT_DIR "/") + name + "_" + moment + ".png";
}

bool run(const std::string &command)
{
    return std::system(command.c_str()) == 0;
}

// A video of `seconds` at five frames a second with a sound track (a video
// without one never loads in the full-screen pipeline), made under a plain
// name and renamed.
bool makeVideo(const std::string &dir, const std::string &name, const char *pattern, int seconds = 1)
{
    const std::string made = dir + "/made.webm";
    return run("gst-launch-1.0 -q webmmux name=mux ! filesink location='" + made + "' videotestsrc num-buffers=" +
               std::to_string(5 * seconds) + " pattern=" + pattern +
               " ! video/x-raw,width=160,height=100,framerate=5/1 ! vp8enc ! mux. audiotestsrc num-buffers=" +
               std::to_string(44 * seconds) + " ! audioconvert ! vorbisenc ! mux.") &&
           std::rename(made.c_str(), (dir + "/" + name).c_str()) == 0;
}

// A red square picture, made under a plain name and renamed.
bool makePicture(const std::string &dir, const std::string &name)
{
    const std::string made = dir + "/made.png";
    return run("gst-launch-1.0 -q videotestsrc num-buffers=1 pattern=red ! video/x-raw,width=200,height=200 ! "
               "pngenc ! filesink location='" + made + "'") &&
           std::rename(made.c_str(), (dir + "/" + name).c_str()) == 0;
}

void control(Cabin &cabin, const std::string &line)
{
    std::string answer;
    ASSERT_TRUE(sim_control(cabin.sim(), line, &answer)) << line << ": " << answer;
}

void setList(Cabin &cabin, uint16_t id, const std::string &names)
{
    ASSERT_TRUE(sim_set_buffer(cabin.sim(), id, std::vector<uint8_t>(names.begin(), names.end())));
}

class VideoRoad : public testing::TestWithParam<VideoCabin>
{
protected:
    // The last value the display wrote to 250, and how often.
    std::string lastPlaying(Cabin &cabin, int *count)
    {
        std::string value = "-";
        *count = 0;
        for (const SimRequest &request : sim_journal(cabin.sim())) {
            if (request.command == IPC_CMD_SET_BOOL && request.id == SV_VIDEO_PLAYING) {
                EXPECT_EQ(request.origin, uint32_t(ORIGIN_USER));
                value = request.value;
                ++*count;
            }
        }
        return value;
    }
    bool playingWritten(Cabin &cabin, int count, const char *value)
    {
        if (!sim_journal_wait(cabin.sim(), IPC_CMD_SET_BOOL, SV_VIDEO_PLAYING, count, STEP_TIMEOUT_MS))
            return false;
        int seen;
        return lastPlaying(cabin, &seen) == value;
    }
};

TEST_P(VideoRoad, PlaylistAndTile)
{
    const VideoCabin &c = GetParam();
    const std::string media = makeTempDir();
    ASSERT_FALSE(media.empty());
    const std::string user = media + "/user", builtIn = media + "/static";
    ASSERT_TRUE(run("mkdir -p '" + user + "' '" + builtIn + "'"));
    ASSERT_TRUE(makeVideo(user, FIRST_VIDEO, "smpte"));
    ASSERT_TRUE(makeVideo(builtIn, BUILT_IN, "snow"));
    ASSERT_TRUE(makePicture(user, PICTURE));
    ASSERT_TRUE(run("head -c 4000 /dev/urandom > '" + user + "/broken.webm'"));

    Cabin cabin(c.name, {210, 797});
    control(cabin, "set SV_LANGUAGE 1");
    control(cabin, "set SV_VIDEO_PATH_PREFIX " + user);
    control(cabin, "set SV_VIDEO_STATIC_PATH_PREFIX " + builtIn);
    for (const char *line : {"set SV_VIDEO_PLAY_ON_START 1", "set SV_VIDEO_PLAY_ON_END 1",
                             "set SV_VIDEO_PIC_SECONDS_START 1", "set SV_VIDEO_PIC_SECONDS_END 1"})
        control(cabin, line);
    setList(cabin, SV_VIDEO_PLAYLIST_START,
            std::string(FIRST_VIDEO) + ":" + PICTURE + ":" + BUILT_IN + ":../x");
    setList(cabin, SV_VIDEO_PLAYLIST_END, "broken.webm");
    ASSERT_TRUE(cabin.start()) << cabin.child().standardError();
    EXPECT_TRUE(cabin.waitForOutput("VideoPlaylist: no file for the name ../x"));
    if (c.startLine) {
        EXPECT_TRUE(cabin.waitForOutput(c.startLine));
    }

    // The tile's clip plays and starts again at its end.
    ASSERT_TRUE(cabin.waitFor(c.tileAtStart)) << cabin.lastProbe();
    if (std::string(c.tileAtStart).find("tile=1") != std::string::npos) {
        EXPECT_TRUE(cabin.waitFor("tilestatus=buffered tilepos=1")) << cabin.lastProbe();
        EXPECT_TRUE(cabin.waitFor("tilestatus=buffered tilepos=0")) << cabin.lastProbe();
        // The clip's first bar (white) over the poster (black there).
        const std::string tile = screenshot(c.name, "tile");
        EXPECT_TRUE(cabin.grabShowing(tile, {260, 100}, 0xffffff)) << std::hex << pixel(tile, {260, 100});
    }

    sim_journal_clear(cabin.sim());
    ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));
    if (c.plays) {
        // Its items in turn, the picture for a second, then around again.
        ASSERT_TRUE(playingWritten(cabin, 1, "1")) << cabin.lastProbe() << "\n" << cabin.child().standardError();
        EXPECT_TRUE(cabin.waitFor(std::string("playlist=1 main=inactive item=0 shown=video status=buffered file=") +
                                  FIRST_VIDEO_URL))
            << cabin.lastProbe();
        EXPECT_TRUE(cabin.grab(screenshot(c.name, "playlist-video")));
        EXPECT_TRUE(cabin.waitFor(std::string("playlist=1 item=1 shown=picture file=") + PICTURE_URL))
            << cabin.lastProbe();
        // The square picture fills the window's height, black beside it.
        const std::string picture = screenshot(c.name, "playlist-picture");
        EXPECT_TRUE(cabin.grabShowing(picture, {640, 400}, 0xff0000)) << std::hex << pixel(picture, {640, 400});
        EXPECT_TRUE(closeColours(pixel(picture, {20, 400}), 0x000000));
        EXPECT_TRUE(cabin.waitFor("playlist=1 item=2 shown=video status=buffered file=vyr_intro.webm"))
            << cabin.lastProbe();
        EXPECT_TRUE(cabin.waitFor("playlist=1 item=0 shown=video status=buffered")) << cabin.lastProbe();

        // A touch ends the inactivity: centrald hears it stopped.
        EXPECT_TRUE(cabin.click({640, 400}));
        EXPECT_TRUE(playingWritten(cabin, 2, "0"));
        EXPECT_TRUE(cabin.waitFor("playlist=0 main=active shown=none status=none")) << cabin.lastProbe();
    } else {
        // The display has read the inactivity: it shows and writes nothing.
        ASSERT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_GET_BOOL, SV_USER_INACTIVE_VIDEO, 1, STEP_TIMEOUT_MS));
    }

    if (c.fullRoad) {
        // A cabin error brings the main page back over the playlist.
        ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));
        EXPECT_TRUE(playingWritten(cabin, 3, "1"));
        EXPECT_TRUE(cabin.waitFor("playlist=1 main=inactive")) << cabin.lastProbe();
        control(cabin, "error warn confirm Tür offen");
        EXPECT_TRUE(cabin.waitFor("playlist=0 main=active")) << cabin.lastProbe();
        // Hidden, it plays on neither screen nor speaker, and centrald hears it.
        EXPECT_TRUE(playingWritten(cabin, 4, "0"));
        EXPECT_TRUE(cabin.waitFor("playlist=0 shown=none status=none")) << cabin.lastProbe();
        control(cabin, "error-clear");
        ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, false));

        // After a session the end list plays; its file does not decode.
        ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_POST_TANNING, true));
        EXPECT_TRUE(playingWritten(cabin, 5, "0"));
        ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));
        EXPECT_TRUE(playingWritten(cabin, 6, "1"));
        EXPECT_TRUE(cabin.waitFor("playlist=1 item=0 file=broken.webm")) << cabin.lastProbe();
        EXPECT_TRUE(cabin.waitForOutput("VideoPlaylist Error: ")) << cabin.child().standardError();
        ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, false));
        EXPECT_TRUE(playingWritten(cabin, 7, "0"));
        EXPECT_TRUE(cabin.waitFor("playlist=0 main=active")) << cabin.lastProbe();
    }

    // The tile follows the side-bar buttons of the page in place.
    EXPECT_TRUE(cabin.waitFor("main=active mainx=0")) << cabin.lastProbe();
    for (const TileRow &row : c.tiles) {
        EXPECT_TRUE(cabin.click(row.at));
        EXPECT_TRUE(cabin.waitFor(row.expected)) << row.expected << "\n" << cabin.lastProbe();
    }
    if (!c.plays) {
        int writes;
        lastPlaying(cabin, &writes);
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(matches(probeFields(cabin.lastProbe()), "playlist=0"));
    }
    std::vector<std::string> warnings = unexpectedWarnings(cabin.child().standardError());
    // The broken file's own complaint, as the player reports it.
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const std::string &line) {
                                      return line.find("Could not determine type of stream") != std::string::npos;
                                  }),
                   warnings.end());
    EXPECT_EQ(warnings, std::vector<std::string>());
    run("rm -rf '" + media + "'");
}

// A region of a grab inside the tile, and inside the playlist's video: what
// the clip shows there and how varied it is.
struct ClipPicture {
    std::string hash;
    double spread;  // standard deviation of the grey levels, 0 for a flat picture
};

ClipPicture clipPicture(const std::string &path)
{
    std::istringstream made(commandOutput("convert '" + path +
                                          "' -crop 400x200+300+150 +repage -colorspace gray "
                                          "-format '%# %[fx:standard_deviation]' info:- 2>/dev/null"));
    ClipPicture picture{"", 0};
    made >> picture.hash >> picture.spread;
    return picture;
}

// Grains, not a flat poster, and `pictures` different ones in grab after grab.
::testing::AssertionResult showsChangingGrains(Cabin &cabin, const std::string &grab, size_t pictures)
{
    std::set<std::string> seen;
    const bool shown = waitUntil(
        [&]() {
            if (!cabin.grab(grab))
                return false;
            const ClipPicture picture = clipPicture(grab);
            if (picture.spread > 0.1)
                seen.insert(picture.hash);
            return seen.size() >= pictures;
        },
        STEP_TIMEOUT_MS);
    if (shown)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << seen.size() << " pictures of the clip";
}

// Every feature clip and the playlist's one video random grains, changing
// each frame, the posters flat black; the directory, or empty.
std::string grainsMedia()
{
    const std::string media = makeTempDir();
    if (media.empty() ||
        !run("gst-launch-1.0 -q webmmux name=mux ! filesink location='" + media + "/grains.webm' "
             "videotestsrc num-buffers=10 pattern=snow ! video/x-raw,width=160,height=100,framerate=5/1 ! "
             "vp8enc ! mux. audiotestsrc num-buffers=87 ! audioconvert ! vorbisenc ! mux.") ||
        !run("gst-launch-1.0 -q videotestsrc num-buffers=1 pattern=black ! video/x-raw,width=160,height=100 "
             "! jpegenc ! filesink location='" + media + "/poster.jpg'"))
        return std::string();
    for (const char *name : {"sunshine", "audio", "voice", "aircon", "air", "aroma", "aqua"}) {
        if (!run("cp '" + media + "/grains.webm' '" + media + "/" + name + ".webm' && cp '" + media +
                 "/poster.jpg' '" + media + "/" + name + "_end.jpg'"))
            return std::string();
    }
    return media;
}

// The grains media as the outer displays' clips for one test, removed after it
// however it ended.
class GrainsMedia : public testing::Test
{
protected:
    void SetUp() override
    {
        media = grainsMedia();
        ASSERT_FALSE(media.empty());
        ASSERT_EQ(setenv("CABIN_TEST_OUTER_MEDIA", media.c_str(), 1), 0);
    }
    void TearDown() override
    {
        unsetenv("CABIN_TEST_OUTER_MEDIA");
        if (!media.empty())
            run("rm -rf '" + media + "'");
    }

    std::string media;
};

// Qt's video sink gives up starting its surface while the GUI thread does not
// answer, for good when it stays busy long enough; a video started then must
// still show, frame after frame.
class VideoTile : public GrainsMedia
{
};
class VideoPlaylist : public GrainsMedia
{
};

TEST_F(VideoTile, ShowsFramesAfterABlockedGuiThread)
{
    Cabin cabin("outerscreen", {210, 797});
    cabin.addEnvironment("PROBE_BLOCK_TILE_LOAD_MS=12000");
    // More blocked starts than a file that cannot play gets: a start that
    // failed on the busy GUI thread says nothing about the file.
    cabin.addEnvironment("PROBE_BLOCKED_LOADS=4");
    ASSERT_TRUE(cabin.start()) << cabin.child().standardError();
    ASSERT_TRUE(cabin.waitFor("tile=1 clip=sunshine tilestatus=buffered")) << cabin.lastProbe();

    // The next clip loads while the GUI thread is busy for longer than the
    // sink tries, its frames used up: the tile starts the clip again, each
    // time it meets the busy thread.
    EXPECT_TRUE(cabin.click({100, 400}));
    EXPECT_TRUE(cabin.waitForOutput("Failed to start video surface due to main thread blocked."))
        << cabin.child().standardError();
    EXPECT_TRUE(cabin.waitForOutput("probe blocked load 4", 4 * STEP_TIMEOUT_MS)) << cabin.child().standardError();
    EXPECT_TRUE(cabin.waitFor("tile=1 clip=audio tilestatus=buffered")) << cabin.lastProbe();
    EXPECT_TRUE(showsChangingGrains(cabin, screenshot("outerscreen", "tile-after-block"), 4));
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

TEST_F(VideoPlaylist, ShowsFramesAfterABlockedGuiThread)
{
    Cabin cabin("outerscreen", {210, 797});
    cabin.addEnvironment("PROBE_BLOCK_PLAYLIST_LOAD_MS=12000");
    control(cabin, "set SV_VIDEO_PATH_PREFIX " + media);
    control(cabin, "set SV_VIDEO_PLAY_ON_START 1");
    setList(cabin, SV_VIDEO_PLAYLIST_START, "grains.webm");
    ASSERT_TRUE(cabin.start()) << cabin.child().standardError();
    ASSERT_TRUE(cabin.waitFor("tile=1 clip=sunshine tilestatus=buffered")) << cabin.lastProbe();

    // The playlist's video loads while the GUI thread is busy for longer than
    // the sink tries, its frames used up: the page starts it again.
    ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));
    EXPECT_TRUE(cabin.waitForOutput("Failed to start video surface due to main thread blocked."))
        << cabin.child().standardError();
    EXPECT_TRUE(cabin.waitFor("playlist=1 item=0 shown=video status=buffered file=grains.webm")) << cabin.lastProbe();
    // A one-clip list starts its clip again at each end: on a busy machine
    // fewer of its pictures meet the grabs than the looping tile's, and two
    // different ones show it moving.
    EXPECT_TRUE(showsChangingGrains(cabin, screenshot("outerscreen", "playlist-after-block"), 2));
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

// The video the player had last comes back, at another place of the list and
// after the list was reordered under it: it plays through each time, and the
// list goes on.
TEST(VideoPlaylistRoad, PlaysOnWithAnUnchangedSource)
{
    const std::string media = makeTempDir();
    ASSERT_FALSE(media.empty());
    for (const char *name : {"a.webm", "b.webm"})
        ASSERT_TRUE(makeVideo(media, name, "smpte", 3));
    ASSERT_TRUE(makePicture(media, "picture.png"));
    Cabin cabin("outerscreen", {210, 797});
    control(cabin, "set SV_VIDEO_PATH_PREFIX " + media);
    control(cabin, "set SV_VIDEO_PLAY_ON_START 1");
    control(cabin, "set SV_VIDEO_PIC_SECONDS_START 1");
    setList(cabin, SV_VIDEO_PLAYLIST_START, "a.webm:picture.png:a.webm");
    ASSERT_TRUE(cabin.start()) << cabin.child().standardError();
    ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));

    for (const char *step : {"item=0 shown=video status=buffered file=a.webm", "item=1 shown=picture",
                             "item=2 shown=video status=buffered file=a.webm",
                             "item=0 shown=video status=buffered file=a.webm"})
        EXPECT_TRUE(cabin.waitFor(std::string("playlist=1 ") + step)) << step << "\n" << cabin.lastProbe();

    setList(cabin, SV_VIDEO_PLAYLIST_START, "a.webm:b.webm");
    ASSERT_TRUE(cabin.waitFor("playlist=1 item=1 shown=video status=buffered file=b.webm")) << cabin.lastProbe();
    // Reordered while b plays: b, now first, follows itself.
    setList(cabin, SV_VIDEO_PLAYLIST_START, "b.webm:a.webm");
    for (const char *step : {"item=0 shown=video status=buffered file=b.webm",
                             "item=1 shown=video status=buffered file=a.webm"})
        EXPECT_TRUE(cabin.waitFor(std::string("playlist=1 ") + step)) << step << "\n" << cabin.lastProbe();
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
    run("rm -rf '" + media + "'");
}

// Whether the program has a PulseAudio stream that plays, not corked.
bool playsSound(int pid)
{
    const std::string inputs = commandOutput("pactl list sink-inputs 2>/dev/null");
    const std::string owner = "application.process.id = \"" + std::to_string(pid) + "\"";
    for (size_t at = inputs.find("Sink Input #"); at != std::string::npos;) {
        const size_t next = inputs.find("Sink Input #", at + 1);
        const std::string input = inputs.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (input.find(owner) != std::string::npos && input.find("Corked: no") != std::string::npos)
            return true;
        at = next;
    }
    return false;
}

// A centrald that crashes while the start list plays a clip with sound: the
// display's own error comes up over its main page, and the clip leaves the
// screen and the speaker, though centrald hears of none of it.
TEST(VideoPlaylistRoad, CentraldGoneShowsTheErrorAndEndsTheClip)
{
    const std::string media = makeTempDir();
    ASSERT_FALSE(media.empty());
    // Half a minute of picture and sound, longer than the test needs.
    ASSERT_TRUE(makeVideo(media, "clip.webm", "smpte", 30));
    Cabin cabin("outerscreen", {210, 797});
    control(cabin, "set SV_LANGUAGE 1");
    control(cabin, "set SV_VIDEO_PATH_PREFIX " + media);
    control(cabin, "set SV_VIDEO_PLAY_ON_START 1");
    setList(cabin, SV_VIDEO_PLAYLIST_START, "clip.webm");
    ASSERT_TRUE(cabin.start()) << cabin.child().standardError();
    ASSERT_TRUE(sim_set_bool(cabin.sim(), SV_USER_INACTIVE_VIDEO, true));
    ASSERT_TRUE(cabin.waitFor("playlist=1 main=inactive item=0 shown=video status=buffered warning=-"))
        << cabin.lastProbe();
    const int pid = cabin.child().pid();
    // Read while the stand-in answers: the main page's background at its foot.
    const uint32_t background = standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2);
    ASSERT_TRUE(waitUntil([&]() { return playsSound(pid); }, STEP_TIMEOUT_MS)) << commandOutput("pactl list sink-inputs");

    cabin.stopStandIn();
    EXPECT_TRUE(cabin.waitFor("playlist=0 main=active mainx=0 shown=none status=none "
                              "warning=ST%C3%96RUNG/Keine%20Kommunikation%20mit%20Systembackend%20m%C3%B6glich"))
        << cabin.lastProbe();
    EXPECT_TRUE(waitUntil([&]() { return !playsSound(pid); }, STEP_TIMEOUT_MS))
        << commandOutput("pactl list sink-inputs");
    // The main page in place under the modal's veil (black at opacity 0.2),
    // and the modal's box, its yellow border left of its dark texts, in the
    // window's centre.
    uint32_t veiled = 0;
    for (int shift = 0; shift < 24; shift += 8)
        veiled |= uint32_t(((background >> shift) & 0xff) * 0.8 + 0.5) << shift;
    const std::string grab = screenshot("outerscreen", "centrald-gone");
    EXPECT_TRUE(cabin.grabShowing(grab, {210, 797}, veiled)) << std::hex << pixel(grab, {210, 797});
    EXPECT_TRUE(closeColours(pixel(grab, {342, 400}), 0xfec900)) << std::hex << pixel(grab, {342, 400});
    const std::vector<uint32_t> texts = coloursIn(grab, {460, 240}, {460, 200});
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](uint32_t colour) { return closeColours(colour, 0); }));
    EXPECT_TRUE(cabin.waitForOutput("Failed to get error state"));
    // Writes refused while centrald is away are raised in the QML code that
    // made them, the switch's among them; no other warning.
    const std::vector<std::string> warnings = unexpectedWarnings(cabin.child().standardError());
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string &line) {
        return line.find("Error: Fehler beim Setzen des Servicemen\xc3\xbc-Zustands") != std::string::npos;
    }));
    static const std::regex raised("qtmsg warning: qrc:/[^ ]+\\.qml:[0-9]+: Error: .*");
    for (const std::string &line : warnings)
        EXPECT_TRUE(std::regex_match(line, raised)) << line;
    run("rm -rf '" + media + "'");
}

INSTANTIATE_TEST_SUITE_P(Configurations, VideoRoad, testing::ValuesIn(CABINS),
                         [](const testing::TestParamInfo<VideoCabin> &info) { return std::string(info.param.name); });

}  // namespace
