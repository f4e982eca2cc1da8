/*
 * Picks out the journal entries with a given ending, such as one lifecycle call across several
 * objects.
 */
#include "support/Recorder.h"

namespace test {

std::vector<std::string> only(const Journal& journal, const std::string& suffix) {
    std::vector<std::string> out;
    for (const std::string& entry : journal) {
        // For an entry shorter than the suffix the subtraction would wrap and compare would throw.
        if (entry.size() >= suffix.size() &&
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(entry);
        }
    }
    return out;
}

}  // namespace test
