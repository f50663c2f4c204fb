.pragma library

// The feature clips of the outer displays: by configuration, side and button
// number, the clip's base name and caption.
var CLIPS = [
    {applications: ["APPLICATION_AUSSEN"], side: "left", id: 0, name: "sunshine",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Sun")},
    {applications: ["APPLICATION_AUSSEN"], side: "left", id: 1, name: "audio",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Audio")},
    {applications: ["APPLICATION_AUSSEN"], side: "left", id: 2, name: "voice",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Voice")},
    {applications: ["APPLICATION_AUSSEN"], side: "right", id: 0, name: "aircon",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Klima")},
    {applications: ["APPLICATION_AUSSEN"], side: "right", id: 1, name: "air",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Lüftung")},
    {applications: ["APPLICATION_AUSSEN"], side: "right", id: 2, name: "aroma",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Aroma")},
    {applications: ["APPLICATION_AUSSEN"], side: "right", id: 3, name: "aqua",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Aqua")},
    {applications: ["APPLICATION_T73AUSSEN", "APPLICATION_T73REDAUSSEN"], side: "left", id: 1, name: "air",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Lüftung")},
    {applications: ["APPLICATION_T73AUSSEN", "APPLICATION_T73REDAUSSEN"], side: "left", id: 2, name: "air",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Lüftung")},
    {applications: ["APPLICATION_T73AUSSEN", "APPLICATION_T73REDAUSSEN"], side: "right", id: 0, name: "audio",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Audio")},
    {applications: ["APPLICATION_T73AUSSEN", "APPLICATION_T73REDAUSSEN"], side: "right", id: 1, name: "voice",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Voice")},
    {applications: ["APPLICATION_T73AUSSEN"], side: "right", id: 2, name: "aqua",
     caption: QT_TRANSLATE_NOOP("CenterVideo", "Aqua")}
];

var OUTER_APPLICATIONS = ["APPLICATION_AUSSEN", "APPLICATION_T73AUSSEN", "APPLICATION_T73REDAUSSEN"];

function isApplication(manager, names) {
    return names.some(function (name) { return manager.application === manager[name]; });
}

// The directory of the feature clips; empty where the display has none.
function clipDirectory(manager) {
    return isApplication(manager, OUTER_APPLICATIONS) ? "file:///opt/Outerscreen/video/" : "";
}

// The clip of a side-bar button of this configuration, or null.
function clip(manager, side, id) {
    for (var i = 0; i < CLIPS.length; i++) {
        var entry = CLIPS[i];
        if (entry.side === side && entry.id === id && isApplication(manager, entry.applications))
            return entry;
    }
    return null;
}

// A clip's poster (its last frame) and its file, in the clip directory.
function posterFile(clip) {
    return clip.name + "_end" + ".jpg";
}

function clipFile(clip) {
    return clip.name + "." + "webm";
}
