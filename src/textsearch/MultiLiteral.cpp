// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultiLiteral.h"

#ifdef ORVANE_HAVE_HYPERSCAN
#include <hs/hs.h>

#include <QLibrary>
#endif

#include <algorithm>
#include <string>
#include <type_traits>

namespace orv {

#ifdef ORVANE_HAVE_HYPERSCAN

namespace {

// The library is loaded the first time a query needs it: a run that makes none does not pay for
// mapping and relocating it at every start. Without it (or with a part missing) queries are
// searched row by row, as in a build without it.
struct Hyperscan {
    decltype(&hs_valid_platform) valid_platform = nullptr;
    decltype(&hs_compile_lit_multi) compile_lit_multi = nullptr;
    decltype(&hs_free_compile_error) free_compile_error = nullptr;
    decltype(&hs_free_database) free_database = nullptr;
    decltype(&hs_alloc_scratch) alloc_scratch = nullptr;
    decltype(&hs_free_scratch) free_scratch = nullptr;
    decltype(&hs_scan) scan = nullptr;

    bool loaded() const { return valid_platform && valid_platform() == HS_SUCCESS; }
};

Hyperscan loadHyperscan()
{
    QLibrary library(u"hs"_qs, HS_MAJOR);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    bool complete = true;
    // Sets function to the library's, or to null; one missing makes the whole incomplete.
    const auto resolve = [&](const char *name, auto &function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function;
    };
    Hyperscan hs;
    resolve("hs_valid_platform", hs.valid_platform);
    resolve("hs_compile_lit_multi", hs.compile_lit_multi);
    resolve("hs_free_compile_error", hs.free_compile_error);
    resolve("hs_free_database", hs.free_database);
    resolve("hs_alloc_scratch", hs.alloc_scratch);
    resolve("hs_free_scratch", hs.free_scratch);
    resolve("hs_scan", hs.scan);
    return complete ? hs : Hyperscan{};
}

// Loaded once for the whole run; the library stays mapped until the end.
const Hyperscan &hyperscan()
{
    static const Hyperscan loaded = loadHyperscan();
    return loaded;
}

} // namespace

struct MultiLiteral::Impl {
    hs_database_t *db = nullptr;
    std::vector<std::size_t> lengths;

    ~Impl()
    {
        hyperscan().free_database(db);
    }
};

namespace {

// Matches arrive in the order of their ends, so the row of each is found by walking forward.
struct ScanState {
    const std::vector<std::size_t> *offsets;
    const std::vector<std::size_t> *lengths;
    std::size_t base;  // offset in the text of the scanned block
    std::size_t first; // its first row
    std::size_t row;   // the row holding the end of the last match
    std::size_t last;
    std::uint64_t *masks;
};

int onMatch(unsigned int id, unsigned long long, unsigned long long to, unsigned int, void *context)
{
    auto &s = *static_cast<ScanState *>(context);
    const std::vector<std::size_t> &offsets = *s.offsets;
    const std::size_t end = s.base + std::size_t(to); // one past the match's last byte
    while (s.row + 1 < s.last && offsets[s.row + 1] < end) {
        ++s.row;
    }
    const std::size_t start = end - (*s.lengths)[id];
    // Within the row, its separator excluded.
    if (start >= offsets[s.row] && end < offsets[s.row + 1]) {
        s.masks[s.row - s.first] |= std::uint64_t(1) << id;
    }
    return 0;
}

} // namespace

bool MultiLiteral::available()
{
    return hyperscan().loaded();
}

MultiLiteral::MultiLiteral(const std::vector<std::string> &terms)
{
    if (terms.empty() || terms.size() > kMaxTerms || !available()) {
        return;
    }
    auto impl = std::make_unique<Impl>();
    std::vector<const char *> expressions;
    std::vector<std::size_t> lengths;
    std::vector<unsigned> flags(terms.size(), 0);
    std::vector<unsigned> ids;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (terms[i].empty()) {
            return;
        }
        expressions.push_back(terms[i].data());
        lengths.push_back(terms[i].size());
        ids.push_back(unsigned(i));
    }
    hs_compile_error_t *error = nullptr;
    const Hyperscan &hs = hyperscan();
    if (hs.compile_lit_multi(expressions.data(), flags.data(), ids.data(), lengths.data(), unsigned(terms.size()),
                             HS_MODE_BLOCK, nullptr, &impl->db, &error) != HS_SUCCESS) {
        hs.free_compile_error(error);
        return;
    }
    impl->lengths = std::move(lengths);
    d = std::move(impl);
}

std::vector<std::uint64_t> MultiLiteral::scan(const char *text, const std::vector<std::size_t> &offsets,
                                              std::size_t first, std::size_t last) const
{
    if (!d || first >= last || last >= offsets.size()) {
        return {};
    }
    std::vector<std::uint64_t> masks(last - first, 0);
    hs_scratch_t *scratch = nullptr;
    const Hyperscan &hs = hyperscan();
    if (hs.alloc_scratch(d->db, &scratch) != HS_SUCCESS) {
        return {};
    }
    ScanState state{&offsets, &d->lengths, 0, first, first, last, masks.data()};
    // Hyperscan takes at most 4 GiB at a time; blocks end on row boundaries.
    constexpr std::size_t kBlock = std::size_t(1) << 30;
    bool ok = true;
    for (std::size_t r = first; r < last && ok;) {
        std::size_t next = r + 1;
        while (next < last && offsets[next + 1] - offsets[r] <= kBlock) {
            ++next;
        }
        state.base = offsets[r];
        state.row = r;
        const std::size_t size = offsets[next] - offsets[r];
        ok = hs.scan(d->db, text + offsets[r], unsigned(size), 0, scratch, onMatch, &state) == HS_SUCCESS;
        r = next;
    }
    hs.free_scratch(scratch);
    return ok ? masks : std::vector<std::uint64_t>();
}

#else

struct MultiLiteral::Impl {};

bool MultiLiteral::available()
{
    return false;
}

MultiLiteral::MultiLiteral(const std::vector<std::string> &) {}

std::vector<std::uint64_t> MultiLiteral::scan(const char *, const std::vector<std::size_t> &, std::size_t,
                                              std::size_t) const
{
    return {};
}

#endif

MultiLiteral::~MultiLiteral() = default;
MultiLiteral::MultiLiteral(MultiLiteral &&) noexcept = default;
MultiLiteral &MultiLiteral::operator=(MultiLiteral &&) noexcept = default;

bool MultiLiteral::isValid() const
{
    return d != nullptr;
}

} // namespace orv
