// The control line language: parsing, values in text form, error messages.
#include <gtest/gtest.h>

#include "sim_state.h"
#include "sim_test_support.h"

namespace {

using Control = StandInTest;

// One row of the table: ok is the return sim_control must give (1 accepted, 0 refused), and answer
// is the exact text it must leave, which is empty for an accepted set. On id 225, which
// SV_LANGUAGE reads back, -1 is stored as 4294967295, so inputs from -2147483648 up to 4294967295
// are taken. 0x10 followed by a carriage return reads as 16, and 010 reads as 10, not as octal.
struct LineCase {
    const char *line;
    int ok;
    const char *answer;
};

// Run in order: later lines read what earlier ones wrote.
const LineCase LINE_CASES[] = {
    {"set SV_LANGUAGE 3", 1, ""},
    {"get 225", 1, "3"},
    {"set 225 -1", 1, ""},
    {"get SV_LANGUAGE", 1, "4294967295"},
    {"set 225 0x10\r", 1, ""},
    {"get 225", 1, "16"},
    {"set 225 4294967296", 0, "bad value: 4294967296"},
    {"set 225 -2147483649", 0, "bad value: -2147483649"},
    {"set 225 3x", 0, "bad value: 3x"},
    {"set 225 010", 1, ""},
    {"get 225", 1, "10"},
    {"set 225", 0, "bad value: "},
    {"set 153 1", 1, ""},
    {"get 153", 1, "1"},
    {"set 153 2", 0, "bad value: 2"},
    {"set 153 true", 0, "bad value: true"},
    {"set 160 -1", 1, ""},
    {"get 160", 1, "18446744073709551615"},
    {"set 160 18446744073709551616", 0, "bad value: 18446744073709551616"},
    {"set 104 0.1", 1, ""},
    {"get 104", 1, "0.1"},
    {"set 104 -2.5e3", 1, ""},
    {"get 104", 1, "-2500"},
    {"set 104 nan", 0, "bad value: nan"},
    {"set 104 1.5kg", 0, "bad value: 1.5kg"},
    {"set 156 hello  world ", 1, ""},
    {"get 156", 1, "hello  world "},
    {"set 156 ", 1, ""},
    {"get 156", 1, ""},
    {"set 398 a\\x00b\\\\c\\n\\t\\r\\x7f", 1, ""},
    {"get 398", 1, "a\\x00b\\\\c\\n\\t\\r\\x7f"},
    {"set 398 bad\\q", 0, "bad value: bad\\q"},
    {"set 398 \\x4", 0, "bad value: \\x4"},
    {"set 398 end\\", 0, "bad value: end\\"},
    {"get 9999", 0, "unknown id: 9999"},
    {"get SV_NOPE", 0, "unknown id: SV_NOPE"},
    {"get", 0, "missing id"},
    {"set 387 1", 0, "not a value: SV_OUTER_FRONTEND_KEEPALIVE"},
    {"get 225 extra", 0, "unexpected words: extra"},
    {"frobnicate 1", 0, "unknown command: frobnicate"},
    {"", 0, "unknown command: "},
    {"notify 999", 1, ""},
    {"notify SV_LANGUAGE", 1, ""},
    {"notify 70000", 0, "unknown id: 70000"},
    {"fail bogus", 0, "unknown fault: bogus"},
    {"fail error command=zz", 0, "bad value: command=zz"},
    {"fail error id=SV_NOPE", 0, "unknown id: SV_NOPE"},
    {"fail error times=-2", 0, "bad value: times=-2"},
    {"fail error colour=red", 0, "unknown option: colour=red"},
    {"fail notify-first command=0x20 id=SV_LANGUAGE times=-1 arg=2 notify=500", 1, ""},
    {"clear-faults", 1, ""},
    {"auth 1234", 0, "usage: auth CODE LEVEL"},
    {"auth 1234 256", 0, "the level is 1, 2 or 3: 256"},
    {"auth 1234 9", 0, "the level is 1, 2 or 3: 9"},
    {"auth 1234 0", 0, "the level is 1, 2 or 3: 0"},
    {"auth 1234 -1", 0, "the level is 1, 2 or 3: -1"},
    {"auth abc 3", 0, "a service code is digits only: abc"},
    {"auth 12\xc3\xa4" "4 3", 0, "a service code is digits only: 12\xc3\xa4" "4"},
    {"auth 1234 3 now", 0, "unexpected words: now"},
    {"auth 1234 3", 1, ""},
    {"auth 0815 1", 1, ""},
    {"on-action 387 225 7", 1, ""},
    {"on-action 387 225 x", 0, "bad value: x"},
    {"on-action 387 388 1", 0, "not a value: SV_INNER_FRONTEND_KEEPALIVE"},
    {"on-action 9999 225 1", 0, "unknown id: 9999"},
    {"restart", 1, ""},
    {"journal-clear", 1, ""},
    {"journal", 1, ""},
    {"journal now", 0, "unexpected words: now"},
};

TEST_F(Control, LinesInOrder)
{
    for (const LineCase &c : LINE_CASES) {
        // Seeded with a non-empty text, so a row expecting an empty answer proves that sim_control
        // overwrote it.
        std::string answer = "stale";
        EXPECT_EQ(sim_control(sim, c.line, &answer), c.ok) << c.line;
        EXPECT_EQ(answer, c.answer) << c.line;
    }
    // quit is sent only after the table, so no row, restart included, may have set the quit flag.
    EXPECT_EQ(sim_quit_requested(sim), 0);
    std::string answer;
    EXPECT_EQ(sim_control(sim, "quit", &answer), 1);
    EXPECT_EQ(sim_quit_requested(sim), 1);
}

// A login sends at most 199 bytes of its code.
TEST_F(Control, ServiceCodeFitsTheLoginFrame)
{
    std::string answer;
    // A code of IPC_TEXT_SIZE - 1 digits is the longest one accepted; one more digit is refused.
    // The message states a fixed 199, so this only passes while IPC_TEXT_SIZE is 200.
    EXPECT_EQ(sim_control(sim, "auth " + std::string(IPC_TEXT_SIZE - 1, '7') + " 2", &answer), 1) << answer;
    EXPECT_EQ(sim_control(sim, "auth " + std::string(IPC_TEXT_SIZE, '7') + " 2", &answer), 0);
    EXPECT_EQ(answer, "a service code has at most 199 digits");
}

TEST_F(Control, FailLineSetsEveryField)
{
    std::string answer;
    ASSERT_EQ(sim_control(sim, "fail notify-first command=20 id=SV_LANGUAGE times=-1 arg=2 notify=500", &answer), 1);
    SimFault fault{};
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        ASSERT_EQ(sim->faults.size(), 1u);
        fault = sim->faults[0];
    }
    EXPECT_EQ(fault.kind, SIM_FAULT_NOTIFY_FIRST);
    EXPECT_EQ(fault.command, IPC_CMD_GET_INT);
    EXPECT_EQ(fault.id, (int)SV_LANGUAGE);
    EXPECT_EQ(fault.times, -1);
    EXPECT_EQ(fault.arg, 2);
    EXPECT_EQ(fault.notify_id, 500);
}

TEST_F(Control, EveryByteSurvivesTheTextForm)
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; i++)
        bytes.push_back((uint8_t)i);
    ASSERT_EQ(sim_set_buffer(sim, SV_SYSLOG_MESSAGES, bytes), 1);
    std::string text, answer;
    ASSERT_EQ(sim_get_text(sim, SV_SYSLOG_MESSAGES, &text), 1);
    // The text form must hold no newline, because a control line may not contain one.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Emptied first, so the buffer read back below can only have come from the set line.
    ASSERT_EQ(sim_set_buffer(sim, SV_SYSLOG_MESSAGES, {}), 1);
    ASSERT_EQ(sim_control(sim, "set 398 " + text, &answer), 1) << answer;
    std::vector<uint8_t> back;
    ASSERT_EQ(sim_get_buffer(sim, SV_SYSLOG_MESSAGES, &back), 1);
    EXPECT_EQ(back, bytes);
}

TEST_F(Control, FloatsReadBackExactly)
{
    // A repeating fraction, a tiny negative and the largest finite float each need enough digits
    // in the text to parse back to an equal float.
    for (float value : {0.1f, 1.0f / 3.0f, 30.0f, -1e-7f, 3.4028235e38f}) {
        ASSERT_EQ(sim_set_float(sim, SV_AQUA_AROMA_CYCLE_TIME, value), 1);
        std::string text;
        ASSERT_EQ(sim_get_text(sim, SV_AQUA_AROMA_CYCLE_TIME, &text), 1);
        ASSERT_EQ(sim_set_text(sim, SV_AQUA_AROMA_CYCLE_TIME, text), 1);
        float back = 0;
        ASSERT_EQ(sim_get_float(sim, SV_AQUA_AROMA_CYCLE_TIME, &back), 1);
        EXPECT_EQ(back, value) << text;
    }
}

TEST(Catalogue, DefaultsAndBuiltInReactionsAreValid)
{
    for (int i = 0; i < STATEVAL_CATALOGUE_SIZE; i++) {
        const StatevalInfo &info = STATEVAL_CATALOGUE[i];
        SimValue value;
        // Action and keepalive entries hold no value, so their default text must be refused; every
        // other default must parse as its type.
        bool is_value = info.type != SV_TYPE_ACTION && info.type != SV_TYPE_KEEPALIVE;
        EXPECT_EQ(sim_value_from_text(info.type, info.default_value, &value), is_value ? 1 : 0) << info.name;
        // Looking up each entry by its own name must return that same entry, so a second entry
        // with an equal name would fail here.
        EXPECT_EQ(sim_find_stateval(info.name), &info);
    }
    // Each built-in reaction must name a known trigger and a known target, and its value text must
    // parse as the target's type.
    for (const SimBehaviourRule &rule : SIM_DEFAULT_BEHAVIOUR) {
        EXPECT_NE(stateval_info(rule.trigger), nullptr) << rule.trigger;
        const StatevalInfo *target = stateval_info(rule.value_id);
        ASSERT_NE(target, nullptr) << rule.value_id;
        SimValue value;
        EXPECT_EQ(sim_value_from_text(target->type, rule.value_text, &value), 1) << rule.value_id;
    }
}

}  // namespace
