.pragma library

// The service menu's domains in id order: label, icon and when the list
// offers them. `h` holds the handlers the conditions read.
var table = [
    {id: 0, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Status"), icon: "qrc:/icons/servicemenu/status.svg",
     listed: function (h) { return true; }},
    {id: 1, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Deco"), icon: "qrc:/icons/servicemenu/dekobeleuchtung_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 2, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Video"), icon: "qrc:/icons/servicemenu/video_deaktiv.svg",
     listed: function (h) {
         return h.video.available === h.video.DISPLAY_VIDEO || h.video.available === h.video.DISPLAY_T73;
     }},
    {id: 3, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Vorauswahl"), icon: "qrc:/icons/servicemenu/vorauswahl_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 4, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Netzwerk"), icon: "qrc:/icons/servicemenu/bluetooth_wifi_deaktiv.svg",
     listed: function (h) {
         return (h.wlan.available & (h.wlan.WIFI_FLAG | h.wlan.BLUETOOTH_FLAG | h.wlan.ETHERNET_FLAG)) !== 0;
     }},
    {id: 5, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Audio"), icon: "qrc:/icons/servicemenu/audio_deaktiv.svg",
     listed: function (h) { return h.audio.available !== 0; }},
    {id: 6, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Aqua Cool"), icon: "qrc:/icons/servicemenu/aquacool_deaktiv.svg",
     listed: function (h) { return h.aqua.available !== 0; }},
    {id: 7, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Aroma"), icon: "qrc:/icons/servicemenu/aroma_deaktiv.svg",
     listed: function (h) { return h.aroma.available !== 0; }},
    {id: 8, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Klima/Lüftung"), icon: "qrc:/icons/servicemenu/klima_lueftung_deaktiv.svg",
     listed: function (h) { return h.aircon.available !== 0; }},
    {id: 9, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "UV"), icon: "qrc:/icons/servicemenu/uv_deaktiv.svg",
     redLabel: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Rotlicht"),
     listed: function (h) { return true; }},
    {id: 10, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Betriebsstunden"), icon: "qrc:/icons/servicemenu/betriebsstunden_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 11, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Sprache"), icon: "qrc:/icons/servicemenu/sprache_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 12, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Datum/Uhrzeit"), icon: "qrc:/icons/servicemenu/datum_uhrzeit_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 13, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Service"), icon: "qrc:/icons/servicemenu/service_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 14, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "DALI"), icon: "qrc:/icons/servicemenu/service_deaktiv.svg",
     listed: function (h) { return h.config.authLevel === 3; }},
    {id: 15, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "MQTT"), icon: "qrc:/icons/servicemenu/service_deaktiv.svg",
     listed: function (h) { return true; }},
    {id: 16, label: QT_TRANSLATE_NOOP("ServiceMenuDomainList", "Display"), icon: "qrc:/icons/servicemenu/display.svg",
     listed: function (h) { return h.config.authLevel === 3; }}
];

// The entries listed now, each with its first and last flags.
function entries(h) {
    var list = [];
    for (var i = 0; i < table.length; i++) {
        var domain = table[i];
        if (!domain.listed(h))
            continue;
        list.push({
            index: domain.id,
            label: domain.id === 9 && h.tanning.t73red ? domain.redLabel : domain.label,
            icon: domain.icon,
            first: domain.id === 0,
            last: domain.id === 16 || (domain.id === 15 && h.config.authLevel !== 3)
        });
    }
    return list;
}
