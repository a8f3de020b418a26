#pragma once

#include <string>
#include <vector>

/// The purchases that the store has charged and the server has not yet credited, in encrypted local files.
namespace KeptReceipts {

struct Entry {
    std::string receipt;
    std::string signature;
};

/// Oldest first.
std::vector<Entry> all();
/// Empty texts when there is none.
Entry oldest();
/// Does nothing for a receipt that is kept already.
void add(const Entry& entry);
void remove(const std::string& receipt);

}  // namespace KeptReceipts
