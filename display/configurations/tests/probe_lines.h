// The lines a probe prints ("probe key=value ...", "at name=x,y ..."), as a
// test that drives the program from outside reads them.
#pragma once

#include <map>
#include <sstream>
#include <string>

// The key=value words of a line.
inline std::map<std::string, std::string> probeFields(const std::string &line)
{
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos)
            fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return fields;
}

// Every "key=value" of `expected` matches the fields.
inline bool matches(const std::map<std::string, std::string> &fields, const std::string &expected)
{
    for (const auto &[key, value] : probeFields(expected)) {
        const auto found = fields.find(key);
        if (found == fields.end() || found->second != value)
            return false;
    }
    return true;
}

// The last line of `output` that starts with `prefix`, or "".
inline std::string lastLineStarting(const std::string &output, const char *prefix)
{
    std::istringstream lines(output);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) == 0)
            last = line;
    }
    return last;
}
