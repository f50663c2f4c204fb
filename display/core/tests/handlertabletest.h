// The table-driven handler test: every handler is checked over the real
// stand-in against a list of its reads written out in the test (statevals
// per refresh id in order, failure lines, which failures end the pass) and
// a list of its writes (command, id, value, origin, failure text). The
// handler's own table only adds refresh ids to try, never expectations.
// An area adds its handlers with one case each in a file of its own:
//
//   #include "handlertabletest.h"
//   #include "coloreventhandler.h"
//   CABIN_HANDLER_TABLE_TEST({
//       handlerCase<ColorEventHandler>(
//           {
//               {{412}, "Failed to get bg gradient 1", {"bgGradient1Changed"}},
//           },
//           {
//               {"h.bgGradient1 = '#102030'", IPC_CMD_SET_INT, 412, "1056816", ORIGIN_USER,
//                "Failed to set cabin bg gradient 1"},
//           }),
//   })
//
// and registers it with cabin_handler_table_test(<area> <file>).
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "abstracteventhandler.h"
#include "client.h"

// One step of refresh(0), in order: the statevals it reads (a buffer once),
// the line printed when its first read fails (nullptr: none), the signals
// its reads emit every time they succeed, whether a failure of its first
// read ends the pass, and the refresh ids besides 0 that run it (by default
// the id of its first read).
struct ReadStep {
    std::vector<uint16_t> reads;
    const char *failure;
    std::vector<const char *> emits = {};
    bool endsPass = false;
    std::vector<uint16_t> ids = {};

    std::vector<uint16_t> runIds() const { return ids.empty() ? std::vector<uint16_t>{reads.front()} : ids; }
    bool runsFor(uint32_t id) const;
};

constexpr bool ENDS_PASS = true;

// One write: a script run with the handler as `h`, the one request it must
// send, and the error text it raises when that request fails.
struct WriteCase {
    const char *script;
    uint16_t command;
    uint16_t id;
    const char *value;  // as the stand-in's journal shows it
    uint32_t origin;
    const char *failure;
};

struct HandlerCase {
    QString className;
    std::function<AbstractEventHandler &()> handler;
    std::vector<ReadStep> reads;
    std::vector<WriteCase> writes;
    // Signals left out of the check of what a refresh emits: those that
    // follow something besides the reads (the clock).
    std::vector<QString> unchecked;
};

template <class Handler>
HandlerCase handlerCase(std::vector<ReadStep> reads, std::vector<WriteCase> writes,
                        std::vector<QString> unchecked = {})
{
    return {QString::fromLatin1(Handler::staticMetaObject.className()),
            []() -> AbstractEventHandler & { return Handler::instance(); }, std::move(reads), std::move(writes),
            std::move(unchecked)};
}

// Runs the test over the cases in the configuration CABIN_TEST_APPLICATION,
// by default 4, or 7 where the red-light members are built.
int runHandlerTableTest(int argc, char **argv, uint32_t defaultApplication,
                        const std::function<std::vector<HandlerCase>()> &cases);

#ifdef CABIN_RED_LIGHT
constexpr uint32_t HANDLER_TEST_APPLICATION = 7;
#else
constexpr uint32_t HANDLER_TEST_APPLICATION = 4;
#endif

#define CABIN_HANDLER_TABLE_TEST(...)                                                                   \
    int main(int argc, char **argv)                                                                     \
    {                                                                                                   \
        return runHandlerTableTest(argc, argv, HANDLER_TEST_APPLICATION,                                \
                                   []() { return std::vector<HandlerCase> __VA_ARGS__; });               \
    }
