#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace driver {

/// Ends the run, with a message for the script's writer.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What is left of a script line, taken from the front. Taking what is not there throws `Failure`.
class Words {
public:
    explicit Words(const std::string& line);

    bool empty() const { return rest.empty(); }
    const std::string& getRest() const { return rest; }
    std::string takeWord();
    double takeNumber();
    /// All that is left. Quotes around it are dropped, and "\n" is a line break.
    std::string takeText();
    /// Takes the next word only if it is this one.
    bool takeIf(const std::string& word);
    /// Whether exactly so many numbers are left.
    bool areNumbers(int count) const;

private:
    std::string rest;
};

}  // namespace driver
