.pragma library

// A write that centrald refuses throws where it was made, which would end the
// function there. Code that writes and then moves its own pages, players or
// timers runs the write through tried(), does the rest whatever came of it,
// and hands the refusal to raise() at its end, so that it still reaches the
// code that asked.

// Runs one write; what it threw, or null.
function tried(write) {
    try {
        write();
    } catch (refusal) {
        return refusal;
    }
    return null;
}

// Throws the refusal tried() returned, if any.
function raise(refusal) {
    if (refusal !== null)
        throw refusal;
}
