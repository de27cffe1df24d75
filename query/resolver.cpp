#include "query/resolver.h"

namespace query {

const char* MatchName(Match) { return ""; }
const char* KindName(Kind) { return ""; }
std::string Candidate::Why() const { return {}; }
std::vector<Candidate> Resolve(std::string_view text, const ResolveOptions& options) {
    std::vector<Candidate> out;
    Resolve(text, options, out);
    return out;
}
void Resolve(std::string_view, const ResolveOptions&, std::vector<Candidate>& out) { out.clear(); }
int SystemTier(int) { return 0; }

}  // namespace query
