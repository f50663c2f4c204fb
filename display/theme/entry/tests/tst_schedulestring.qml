import QtQuick 2.15
import QtTest 1.15
import "qrc:/ScheduleString.js" as ScheduleString

// The schedule string's pure functions as tables.
TestCase {
    name: "ScheduleString"

    function test_parseEntry_data() {
        return [
            {tag: "plain", entry: "8:5#20:0#96", expected: {on: [8, 5], off: [20, 0], days: 96}},
            {tag: "leading zeros", entry: "08:05#20:00#96", expected: {on: [8, 5], off: [20, 0], days: 96}},
            {tag: "two fields", entry: "8:5#20:0", expected: null},
            {tag: "one field", entry: "garbage", expected: null},
            {tag: "empty", entry: "", expected: null},
            {tag: "on time without minute", entry: "8#20:0#1", expected: {on: null, off: [20, 0], days: 1}},
            {tag: "fourth field", entry: "8:5#20:0#31#x", expected: {on: [8, 5], off: [20, 0], days: 31}},
            {tag: "third time part", entry: "8:5:9#20:0:1#2", expected: {on: [8, 5], off: [20, 0], days: 2}},
            {tag: "out of range kept", entry: "25:61#99:99#200", expected: {on: [25, 61], off: [99, 99], days: 200}},
            {tag: "every day", entry: "0:0#23:59#127", expected: {on: [0, 0], off: [23, 59], days: 127}},
            {tag: "days with trailing text", entry: "1:2#3:4#12abc", expected: {on: [1, 2], off: [3, 4], days: 12}},
            {tag: "days without digits", entry: "1:2#3:4#x", expected: {on: [1, 2], off: [3, 4], days: -1}},
            {tag: "negative days", entry: "1:2#3:4#-1", expected: {on: [1, 2], off: [3, 4], days: -1}},
            {tag: "letters in a time", entry: "a:b#3:c#5", expected: {on: null, off: null, days: 5}},
            {tag: "empty time parts", entry: ":#:#", expected: {on: null, off: null, days: -1}},
            {tag: "number past int", entry: "99999999999:1#1:1#99999999999", expected: {on: null, off: [1, 1], days: -1}},
            {tag: "largest int", entry: "1:1#1:1#2147483647", expected: {on: [1, 1], off: [1, 1], days: 2147483647}},
        ];
    }

    function test_parseEntry(data) {
        compare(ScheduleString.parseEntry(data.entry), data.expected);
    }

    function test_formatEntry_data() {
        return [
            {tag: "no leading zeros", args: [8, 5, 20, 0, 96], expected: "8:5#20:0#96"},
            {tag: "new row", args: [0, 0, 0, 0, 0], expected: "0:0#0:0#0"},
            {tag: "longest", args: [23, 59, 23, 59, 127], expected: "23:59#23:59#127"},
        ];
    }

    function test_formatEntry(data) {
        compare(ScheduleString.formatEntry.apply(null, data.args), data.expected);
    }

    function test_entries_data() {
        return [
            {tag: "empty", schedule: "", expected: []},
            {tag: "one", schedule: "6:30#22:0#31", expected: ["6:30#22:0#31"]},
            {tag: "empty entries", schedule: "6:0#7:0#1,,8:0#9:0#2,", expected: ["6:0#7:0#1", "8:0#9:0#2"]},
            {tag: "leading comma", schedule: ",6:0#7:0#1", expected: ["6:0#7:0#1"]},
            {tag: "only commas", schedule: ",,,", expected: []},
            {tag: "odd entries kept", schedule: "x,8:5#20:0", expected: ["x", "8:5#20:0"]},
        ];
    }

    function test_entries(data) {
        compare(ScheduleString.entries(data.schedule), data.expected);
    }

    function test_join() {
        compare(ScheduleString.join([]), "");
        compare(ScheduleString.join(["6:0#7:0#1", "8:0#9:0#2"]), "6:0#7:0#1,8:0#9:0#2");
    }

    function test_sevenLongestEntriesFitTheStateval() {
        var entries = [];
        for (var i = 0; i < 7; i++)
            entries.push(ScheduleString.formatEntry(23, 59, 23, 59, 127));
        compare(ScheduleString.join(entries).length, 111);
    }
}
