import QtQuick 2.15
import QtMultimedia 5.15
import QtTest 1.15
import "qrc:/"

// The video pages' start watch on a real player: how often it starts a file
// that cannot play again while every load stalls the GUI thread, that it
// leaves a video the page no longer wants, and that its beat runs only while
// a start is pending.
Item {
    id: host
    width: 320
    height: 200

    Component {
        id: pageComponent

        // A page as the tile and the playlist are one: it asks the watch for a
        // start before it sets the player's source, plays what loaded and
        // reports the player's errors to the watch.
        Item {
            id: page

            property alias player: player
            property alias watch: watch
            // Loads begun, failures reported and runs of the beat.
            property int loads: 0
            property int failures: 0
            property int beatRuns: 0
            // Times the clip began again from its start.
            property int wraps: 0
            property int lastPosition: 0
            // How long the GUI thread stays busy when a load begins, as a page
            // being built on a slow cabin keeps it.
            property int stallMs: 0
            // Called right after each failure the page reported.
            property var afterFailure: null

            function show(source) {
                watch.source = source;
                watch.reset();
                player.source = source;
            }

            anchors.fill: parent

            MediaPlayer {
                id: player
                autoLoad: true
                loops: MediaPlayer.Infinite
                onStatusChanged: {
                    if (status === MediaPlayer.Loading) {
                        page.loads++;
                        const end = Date.now() + page.stallMs;
                        while (Date.now() < end) {}
                    } else if (status === MediaPlayer.Loaded) {
                        play();
                    }
                }
                onPositionChanged: {
                    if (position < page.lastPosition)
                        page.wraps++;
                    page.lastPosition = position;
                }
                onError: {
                    page.failures++;
                    watch.failed();
                    if (page.afterFailure)
                        page.afterFailure();
                }
            }

            VideoOutput {
                anchors.fill: parent
                source: player
            }

            StartWatch {
                id: watch
                player: player
            }

            Connections {
                target: watch.beat
                function onRunningChanged() {
                    if (watch.beat.running)
                        page.beatRuns++;
                }
            }
        }
    }

    TestCase {
        name: "StartWatch"
        when: windowShown

        // The sink's wait and a good half second more, so that each stall
        // shows in a late beat.
        readonly property int stall: 1500
        // Long enough for every load to fail on a machine busy beside.
        readonly property int bounded: 180000

        function test_unplayable_file_started_a_bounded_number_of_times() {
            var page = createTemporaryObject(pageComponent, host);
            var watch = page.watch;
            // The tile's road blocks four loads in a row and must still play.
            verify(watch.excuses >= 4, "excuses for four blocked loads");
            var first = null;
            page.afterFailure = function () {
                if (first === null)
                    first = {excused: watch.excused, starts: watch.starts};
            };
            page.stallMs = stall;
            page.show(unplayableFile);

            // The first load's stall excuses its failure: it begins in the
            // load, after the page asked for the start.
            tryVerify(function () { return first !== null; }, bounded, "first failure");
            compare(first.excused, 1, "first failure excused");
            compare(first.starts, 1, "no try used by the first failure");

            // Every excuse, then the file's own tries.
            var most = 1 + watch.excuses + watch.attempts - 1;
            tryVerify(function () {
                return page.loads > most || (page.loads === most && page.player.status === MediaPlayer.InvalidMedia);
            }, bounded, "all starts failed");
            compare(page.loads, most, "starts");
            compare(watch.excused, watch.excuses);
            compare(watch.starts, watch.attempts);
            tryCompare(watch.beat, "running", false, 10000);

            // Left alone from then on; a further start would have come after
            // a turn of the event loop and one stall.
            wait(2 * stall);
            compare(page.loads, most, "no start after the last failure");
            verify(!watch.beat.running, "no beat after the last failure");
            compare(page.player.status, MediaPlayer.InvalidMedia);

            // A new video gets its excuses and tries again.
            page.stallMs = 0;
            page.show(playableClip);
            compare(watch.excused, 0);
            compare(watch.starts, 1);
            tryVerify(function () { return watch.playing; }, bounded, "the next video plays");
        }

        function test_no_restart_of_a_video_left_data() {
            return [
                {tag: "emptied", next: "", stalled: false},
                {tag: "emptied after a stall", next: "", stalled: true},
                {tag: "changed", next: "playable", stalled: false},
                {tag: "changed after a stall", next: "playable", stalled: true},
            ];
        }

        // The page wants no video or another one right after the failure,
        // before the watch's restart comes.
        function test_no_restart_of_a_video_left(data) {
            var page = createTemporaryObject(pageComponent, host);
            var watch = page.watch;
            var next = data.next === "" ? "" : playableClip;
            var excused = -1;
            page.afterFailure = function () {
                page.afterFailure = null;
                excused = watch.excused;
                page.stallMs = 0;
                if (next === "")
                    watch.source = "";
                else
                    page.show(next);
            };
            page.stallMs = data.stalled ? stall : 0;
            page.show(unplayableFile);
            tryCompare(page, "failures", 1, bounded);
            // Unprovoked, a stall of a busy machine may excuse it too.
            if (data.stalled)
                compare(excused, 1, "failure excused");

            if (next === "") {
                // A turn of the event loop brings the restart, a load its
                // failure; both well within the wait.
                wait(2 * stall);
                compare(page.player.source.toString(), unplayableFile, "player left as it was");
                compare(page.player.status, MediaPlayer.InvalidMedia);
            } else {
                tryVerify(function () { return watch.playing; }, bounded, "the other clip plays");
                compare(page.player.source.toString(), playableClip);
            }
            compare(page.loads, next === "" ? 1 : 2, "loads");
            compare(page.failures, 1, "failures");
            tryCompare(watch.beat, "running", false, 10000);
        }

        function test_beat_runs_only_while_a_start_is_pending() {
            var page = createTemporaryObject(pageComponent, host);
            var watch = page.watch;
            verify(!watch.beat.running, "no beat before any video");
            watch.reset();
            verify(!watch.beat.running, "no beat for a start while the page wants no video");
            watch.source = "";

            page.show(playableClip);
            verify(watch.beat.running, "beat while the start is pending");
            compare(page.beatRuns, 1);
            tryVerify(function () { return watch.playing; }, bounded, "the clip plays");
            compare(watch.beat.running, false, "beat once the clip plays");

            // The clip plays on and begins again from its start: no beat.
            tryVerify(function () { return page.wraps >= 1; }, bounded, "the clip looped");
            tryVerify(function () { return watch.playing; }, bounded, "the clip plays on");
            compare(page.beatRuns, 1, "beat runs");
            verify(!watch.beat.running);

            // A start asked for while the clip plays on ends at the next beat.
            watch.reset();
            verify(watch.beat.running, "beat for the start asked for");
            tryCompare(watch.beat, "running", false, 10000);

            watch.source = "";
            verify(!watch.beat.running, "no beat without a video");
            compare(page.beatRuns, 2, "beat runs");
        }
    }
}
