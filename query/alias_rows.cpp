#include "query/resolver.h"

namespace query {

const std::vector<AliasRow>& AliasRows() {
    static const std::vector<AliasRow> rows;
    return rows;
}

}  // namespace query
