.pragma library

// Day numbers of the month sheet: six rows of seven cells, Monday first.

function monthLength(month, year) {
    if (month === 2)
        return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
    return [1, 3, 5, 7, 8, 10, 12].indexOf(month) >= 0 ? 31 : 30;
}

// The label of cell `cell` when the month's first day falls on weekday
// `firstDay` (0 Monday); empty outside the month.
function cellLabel(cell, firstDay, month, year) {
    var day = cell - Math.floor(firstDay) + 1;
    return day >= 1 && day <= monthLength(month, year) ? day.toString() : "";
}
