.pragma library

// The weekly schedule string: entries joined by ",", an entry is on time,
// off time and weekday mask joined by "#", a time is hour ":" minute.

var limit = 2147483647;

// The decimal number at the start of text, or -1 when text does not start
// with a digit or the number does not fit an int.
function leadingNumber(text) {
    var digits = /^[0-9]+/.exec(text);
    if (digits === null)
        return -1;
    var value = parseInt(digits[0], 10);
    return value <= limit ? value : -1;
}

// [hour, minute] of a time field, or null when it holds no two numbers.
function parseTime(text) {
    var parts = text.split(":");
    if (parts.length < 2)
        return null;
    var hour = leadingNumber(parts[0]);
    var minute = leadingNumber(parts[1]);
    return hour < 0 || minute < 0 ? null : [hour, minute];
}

// One entry as {on, off, days}: on and off are [hour, minute] or null (keep
// the shown time), days is the mask or -1 (keep it). null when the entry has
// fewer than three fields.
function parseEntry(entry) {
    var fields = String(entry).split("#");
    if (fields.length < 3)
        return null;
    return {on: parseTime(fields[0]), off: parseTime(fields[1]), days: leadingNumber(fields[2])};
}

function formatEntry(onHour, onMinute, offHour, offMinute, days) {
    return onHour + ":" + onMinute + "#" + offHour + ":" + offMinute + "#" + days;
}

// The non-empty entries of a stored schedule, in order.
function entries(schedule) {
    return String(schedule).split(",").filter(function (entry) { return entry.length > 0; });
}

function join(entryList) {
    return entryList.join(",");
}
