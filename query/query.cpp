#include "query/query.h"

namespace query {

const char* const kQueryGrammar = "";

ReadResult ReadQuery(std::string_view) { return QueryError{}; }
ReadResult ReadQuery(const std::vector<std::string>&) { return QueryError{}; }
ConversionState StateOf(const Query&, const AnswerOptions&) { return {}; }
Answer AnswerQuery(const Query&, const AnswerOptions&) { return {}; }

}  // namespace query
