.pragma library

// The skin measurement's remaining validity as "MM:SS".
function minutesSeconds(seconds) {
    var two = function (n) { return (n < 10 ? "0" : "") + n; };
    return two(Math.floor(seconds / 60)) + ":" + two(seconds % 60);
}
