// Drawing a sheet's tasks and working out their answers with the engine.
#include "core/teaching/Worksheet.h"

#include <algorithm>
#include <set>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/teaching/Mistakes.h"
#include "core/teaching/TaskValues.h"

namespace bajty::teaching {

// The state moves by an odd constant and wraps at 64 bits, so it passes through all 64-bit values
// before one returns; the shifts and multiplications then mix a copy. A change to a constant or a
// shift gives each seed another sheet.
std::uint64_t TSeededDraw::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Uses up exactly one number of the sequence per call. The remainder is taken in 64 bits before
// the cast, so a narrower std::size_t gives the same result. A range of 0 would divide by zero.
std::size_t TSeededDraw::Below(std::size_t range) { return static_cast<std::size_t>(Next() % range); }

namespace {

using analysis::Bytes;
using analysis::HexBytes;
using analysis::Quoted;
using analysis::Widen;

// The order matters: DrawTasks builds its pools in this order before shuffling them, so moving an
// entry changes the sheets that seeds give.
constexpr TTaskKind kTaskKinds[] = {TTaskKind::ValueToBytes,  TTaskKind::BytesToValue, TTaskKind::WhichType,
                                    TTaskKind::StoredExactly, TTaskKind::WrapAround,   TTaskKind::CodePageReplaces};

// Types whose bytes alone do not tell the type: the "which type" tasks offer those of one size
// (Integer, Single; Int64, Double, Comp, Currency).
constexpr std::int32_t kLookAlikes[] = {2, 13, 6, 14, 16, 17};

// The position must have a kind, as the optional is read without a test. PositionsOrAll sees to
// this when it fills the list itself; a list given by the caller must keep to it.
TVariableKind KindAt(std::int32_t position) { return *CatalogueEntryAt(position).Kind; }

bool IsRealValued(TVariableKind kind) { return KindFacts(kind).Family == TKindFamily::RealNumber; }

std::u16string WithSeparator(std::u16string_view text, TVariableKind kind, char16_t separator) {
    std::u16string out(text);
    // The comma is a decimal separator in real numbers alone. In a Char or a string it is part of
    // the text and has to stay.
    if (IsRealValued(kind)) std::replace(out.begin(), out.end(), u',', separator);
    return out;
}

// Encodes the text through ShowVariable and takes the bytes a pupil is to write from the resulting
// view and its heap block. A text the type refuses raises an exception here, so candidates are
// first tried with Stores.
TBytes StoredBytes(std::int32_t position, std::u16string_view text, const TEncodingEnvironment& env) {
    const auto view = ShowVariable(position, text, env);
    const TVariableKind kind = *CatalogueEntryAt(position).Kind;
    return AnswerBytes(kind, env.Heap.Resolve(view->BlockAddress), env.Heap);
}

// Encodes on trial and drops the result. An Exception means that the type does not take the text;
// exceptions of other classes pass through.
bool Stores(std::int32_t position, std::u16string_view text, const TEncodingEnvironment& env) {
    try {
        ShowVariable(position, text, env);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The look-alike types of the kind's size that store the text as these bytes.
std::vector<std::int32_t> TypesStoring(TVariableKind kind, std::u16string_view typed, const TBytes& bytes,
                                       const TEncodingEnvironment& env) {
    std::vector<std::int32_t> out;
    for (const std::int32_t other : kLookAlikes) {
        if (KindFacts(KindAt(other)).StorageSize != KindFacts(kind).StorageSize) continue;
        // `typed` still has its comma, because the separator depends on the type being tried: it
        // is replaced for Double and left for Int64.
        const std::u16string text = WithSeparator(typed, KindAt(other), env.DecimalSeparator);
        // Stores has to come first, since StoredBytes would let the exception out. The text 0
        // gives eight zero bytes in Int64, Double, Comp and Currency alike, so all four are
        // returned for it.
        if (Stores(other, text, env) && StoredBytes(other, text, env) == bytes) out.push_back(other);
    }
    return out;
}

bool IsLookAlike(TVariableKind kind) {
    for (const std::int32_t position : kLookAlikes)
        if (KindAt(position) == kind) return true;
    return false;
}

// What the program reads back from the bytes that the text gives at the position.
TDecodedValue Decoded(std::int32_t position, std::u16string_view text, const TWorksheetEngine& engine,
                      TDecodeDetail detail = TDecodeDetail::Full) {
    // Encodes first and decodes the result, so the value is the one the bytes hold, which rounding
    // may have moved away from the typed text.
    const TBytes bytes = StoredBytes(position, text, engine.Env);
    return DecodeStoredBytes(*TypeAt(position), bytes, engine.Env.DecimalSeparator, engine.Env.Ansi, detail);
}

// ClassAndText is enough here, as just the presence of the text is asked for.
bool ReadBack(std::int32_t position, std::u16string_view text, const TWorksheetEngine& engine) {
    return Decoded(position, text, engine, TDecodeDetail::ClassAndText).ReadBackText.has_value();
}

// A Char holding half of a surrogate pair holds no character: a text that stores it exists (the
// pair's first character), but "which value is stored" has no answer a pupil could give.
bool HoldsACharacter(TVariableKind kind, const TBytes& bytes) {
    if (kind != vkChar16) return true;
    // The low byte comes first. The two bytes are read after the test above, which lets other
    // kinds through whatever their size.
    const unsigned unit = bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
    return unit < 0xD800 || unit > 0xDFFF;
}

bool TaskFits(TTaskKind task, TVariableKind kind) {
    switch (task) {
    case TTaskKind::ValueToBytes:
        return true;
    case TTaskKind::BytesToValue:
        return !IsReferenceKind(kind);  // a reference's bytes are an address, nothing to read back
    case TTaskKind::WhichType:
        return IsLookAlike(kind);
    case TTaskKind::StoredExactly:
        return IsRealValued(kind);
    case TTaskKind::WrapAround:
        // The table of values decides which types take part: a kind with no wrap-around values
        // gets no such task.
        return !WrapAroundValues(kind).empty();
    case TTaskKind::CodePageReplaces:
        return kind == vkAnsiRef || kind == vkShortText;
    }
    return false;
}

const std::vector<TTaskValue>& ValuesFor(TTaskKind task, TVariableKind kind) {
    if (task == TTaskKind::WrapAround) return WrapAroundValues(kind);
    if (task == TTaskKind::CodePageReplaces) return CodePageTexts();
    return TeachingValues(kind);
}

// Lists the tasks of one sort that can be asked and answered, with positions and values in their
// given order. That order has to stay the same from run to run, because DrawFrom picks by index.
std::vector<TTask> Candidates(TTaskKind task, const std::vector<std::int32_t>& positions,
                              const TWorksheetEngine& engine) {
    std::vector<TTask> out;
    std::set<int> kindsSeen;
    for (const std::int32_t position : positions) {
        const TVariableKind kind = *CatalogueEntryAt(position).Kind;
        // Several positions can share a kind and would give the same tasks, so the first one
        // stands for them all. A kind enters the set only after it has passed TaskFits.
        if (!TaskFits(task, kind) || !kindsSeen.insert(kind).second) continue;
        std::set<TBytes> asked;  // the bytes a reading task shows: texts that store the same ask one question
        for (const TTaskValue& value : ValuesFor(task, kind)) {
            const std::u16string text = WithSeparator(value.Text, kind, engine.Env.DecimalSeparator);
            // This guards the calls of StoredBytes and ReadBack below, which raise an exception
            // for a text the type refuses.
            if (!Stores(position, text, engine.Env)) continue;
            if (task == TTaskKind::BytesToValue) {
                const TBytes bytes = StoredBytes(position, text, engine.Env);
                // The first text with given bytes is kept and later ones are dropped. BytesToValue
                // relies on the ReadBack test when it reads the optional text without a check.
                if (!HoldsACharacter(kind, bytes) || !asked.insert(bytes).second || !ReadBack(position, text, engine))
                    continue;
            }
            // The question needs one right answer. 5 gives the same bytes in Int64 and Comp, so it
            // is left out for both. The value is passed with its comma, as TypesStoring sets the
            // separator for each type itself.
            if (task == TTaskKind::WhichType &&
                TypesStoring(kind, value.Text, StoredBytes(position, text, engine.Env), engine.Env).size() != 1)
                continue;
            out.push_back({task, position, text, value.Trivial});
        }
    }
    return out;
}

std::vector<std::int32_t> PositionsOrAll(const std::vector<std::int32_t>& positions) {
    if (!positions.empty()) return positions;
    std::vector<std::int32_t> all;
    for (const TCatalogueEntry& entry : TypeCatalogue)
        if (entry.Kind) all.push_back(entry.Position);
    return all;
}

}  // namespace

namespace {

// What a sheet holds so far, so that each further task teaches something new: no value twice,
// one trivial value at most, and while it can be, no task of one kind twice on one type's layout
// and each type's layout first once.
class TSheetSoFar {
public:
    bool Allows(const TTask& task, bool repeatsAllowed) const {
        // These two rules hold in both passes of DrawTasks; `repeatsAllowed` lifts just the one
        // about pairs. Values are compared as text across all types, so 0,1 asked for Single is
        // not asked again for Double.
        if (values_.count(task.Text) != 0 || (task.Trivial && trivialTaken_)) return false;
        return repeatsAllowed || pairs_.count(PairOf(task)) == 0;
    }
    bool NewLayout(const TTask& task) const { return layouts_.count(KindAt(task.Position)) == 0; }

    // DrawFrom does not record what it draws, so this has to follow each draw, before the next one
    // asks Allows.
    void Take(const TTask& task) {
        values_.insert(task.Text);
        pairs_.insert(PairOf(task));
        layouts_.insert(KindAt(task.Position));
        trivialTaken_ = trivialTaken_ || task.Trivial;
    }

private:
    // Built from the kind, not the position, so two positions with one layout count as the same.
    static std::pair<int, int> PairOf(const TTask& task) {
        return {static_cast<int>(task.Kind), static_cast<int>(KindAt(task.Position))};
    }

    std::set<std::u16string> values_;
    std::set<std::pair<int, int>> pairs_;
    std::set<int> layouts_;
    bool trivialTaken_ = false;
};

// One of the pool's tasks that the sheet allows, a new layout where one is left; drawn out of
// the pool.
std::optional<TTask> DrawFrom(std::vector<TTask>& pool, const TSheetSoFar& sheet, bool repeatsAllowed,
                              TSeededDraw& draw) {
    // Both lists hold indexes into the pool. Tasks the sheet does not allow stay in the pool,
    // where the second pass can still find them.
    std::vector<std::size_t> allowed, fresh;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!sheet.Allows(pool[i], repeatsAllowed)) continue;
        allowed.push_back(i);
        if (sheet.NewLayout(pool[i])) fresh.push_back(i);
    }
    const std::vector<std::size_t>& from = fresh.empty() ? allowed : fresh;
    // Returning before the draw keeps Below from a range of 0 and uses up no number of the seed's
    // sequence.
    if (from.empty()) return std::nullopt;
    const std::size_t pick = from[draw.Below(from.size())];
    // Copied out before the erase, which moves the later tasks down and keeps their order.
    TTask task = pool[pick];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    return task;
}

}  // namespace

std::vector<TTask> DrawTasks(std::uint64_t seed, unsigned count, const std::vector<std::int32_t>& positions,
                             const TWorksheetEngine& engine) {
    TSeededDraw draw(seed);
    // Replaces an empty list by all positions with a kind, so the code below needs no special
    // case.
    const std::vector<std::int32_t> chosenPositions = PositionsOrAll(positions);
    std::vector<std::vector<TTask>> pools;
    for (const TTaskKind task : kTaskKinds)
        if (auto pool = Candidates(task, chosenPositions, engine); !pool.empty()) pools.push_back(std::move(pool));
    // A Fisher-Yates shuffle, so that the seed also decides which sort of task opens the sheet.
    // Six pools take five draws, fewer pools take fewer, so the positions given also affect all
    // later draws.
    for (std::size_t i = pools.size(); i > 1; --i) std::swap(pools[i - 1], pools[draw.Below(i)]);

    // The task kinds in turn; a kind of task on a layout it has had only once none is left new.
    std::vector<TTask> tasks;
    // Declared outside both passes, so the second one still knows the values and layouts taken by
    // the first.
    TSheetSoFar sheet;
    for (const bool repeatsAllowed : {false, true})
        for (bool progress = true; tasks.size() < count && progress;) {
            progress = false;
            for (std::vector<TTask>& pool : pools) {
                // The sheet may fill up in the middle of a turn. This also gives an empty sheet
                // for a count of 0.
                if (tasks.size() == count) break;
                const std::optional<TTask> task = DrawFrom(pool, sheet, repeatsAllowed, draw);
                if (!task) continue;
                sheet.Take(*task);
                tasks.push_back(*task);
                progress = true;
            }
        }
    // Reached with too few tasks when even the pass with repeats has run dry. The message names
    // the number that was found, in the Czech form that fits it.
    if (tasks.size() < count)
        throw TWorksheetError(
            "z těchto pozic lze sestavit jen " +
            Utf16ToUtf8(analysis::Counted(tasks.size(), u"různou úlohu", u"různé úlohy", u"různých úloh")) + ", ne " +
            std::to_string(count));
    return tasks;
}

namespace {

// "Single (reálné číslo, IEEE 754 binary32, 4 bajty; pozice 13)"
std::u16string TypePhrase(std::int32_t position) {
    const TTypeFacts type = *TypeAt(position);
    // The size is that of the variable itself; for a string type held by reference it is the size
    // of the reference, not of the text.
    return std::u16string(type.Name) + u" (" + TypeDescription(type) + u", " + Bytes(KindFacts(type.Kind).StorageSize) +
           u"; pozice " + analysis::Decimal(position) + u")";
}

std::u16string Shown(std::u16string_view text) { return text.empty() ? u"prázdný text" : u"text " + Quoted(text); }

std::u16string CodePageName(std::uint32_t codePage) { return u"kódová stránka " + analysis::DecimalUnsigned(codePage); }

TTaskAnswer ValueToBytes(const TTask& task, const TWorksheetEngine& engine) {
    const TVariableKind kind = *CatalogueEntryAt(task.Position).Kind;
    // The general wording by size; the tests below replace it for Char, ShortString and the string
    // references. The code page is named where the bytes of the characters depend on it.
    std::u16string what = KindFacts(kind).StorageSize == 1 ? u"Zapište její jediný bajt."
                                                           : u"Zapište její bajty v pořadí adres (bajt 0 první).";
    if (kind == vkChar16) what = u"Zapište oba bajty kódové jednotky v pořadí adres.";
    if (kind == vkShortText)
        what = u"Zapište bajt délky a bajty znaků v pořadí adres (" + CodePageName(engine.Env.Ansi.CodePage()) + u").";
    if (IsReferenceKind(kind))
        what =
            u"Odkaz ukazuje na řetězec na haldě: zapište jeho bajty v pořadí adres, tedy hlavičku řetězce, znaky a "
            u"ukončovací nulu" +
            (kind == vkAnsiRef ? u" (" + CodePageName(engine.Env.Ansi.CodePage()) + u")." : std::u16string(u"."));
    const TBytes bytes = StoredBytes(task.Position, task.Text, engine.Env);
    return {u"Do proměnné typu " + TypePhrase(task.Position) + u" uložíme " + Shown(task.Text) + u". " + what,
            HexBytes(bytes.data(), bytes.size()), task.Position, task.Text};
}

TTaskAnswer BytesToValue(const TTask& task, const TWorksheetEngine& engine) {
    const TBytes bytes = StoredBytes(task.Position, task.Text, engine.Env);
    const TDecodedValue decoded = Decoded(task.Position, task.Text, engine);
    // Safe to read without a test for tasks from DrawTasks, because Candidates keeps a reading
    // task only when ReadBack succeeds.
    std::u16string answer = *decoded.ReadBackText;
    // The exact value where it differs and is short enough for a line; the key's diagram gives it whole.
    constexpr std::size_t kShownExactValue = 60;
    // The exact value of 0.1 in a Single, 0.100000001490116119384765625, has 29 characters and
    // fits within the limit.
    if (!decoded.ExactValue.empty() && decoded.ExactValue != answer && decoded.ExactValue.size() <= kShownExactValue)
        answer += u" (uloženo přesně " + decoded.ExactValue + u")";
    // 1E10 and 10000000000, True and true, 44 and $2C: the pupil may write another of them.
    answer += kAnyTextOfTheseBytes;
    const std::u16string shown = HexBytes(bytes.data(), bytes.size());
    // The diagram gets the text read back, not the one drawn, so that it explains the value the
    // answer names.
    return {u"Proměnná typu " + TypePhrase(task.Position) +
                (bytes.size() == 1 ? u" obsahuje bajt " + shown : u" obsahuje bajty " + shown + u" (v pořadí adres)") +
                u". Jaká hodnota je v ní uložena? Napište ji tak, jak by se zapsala do editačního pole.",
            answer, task.Position, *decoded.ReadBackText};
}

TTaskAnswer WhichType(const TTask& task, const TWorksheetEngine& engine) {
    const TVariableKind kind = *CatalogueEntryAt(task.Position).Kind;
    std::u16string offered;
    std::int32_t answer = task.Position;
    for (const std::int32_t other : kLookAlikes) {
        if (KindFacts(KindAt(other)).StorageSize != KindFacts(kind).StorageSize) continue;
        offered += (offered.empty() ? u"" : u", ") + TypePhrase(other);
        // The task's position may be another one with the same kind. The answer then has to be the
        // position offered in the question, or the key would name a type the pupil cannot choose.
        if (KindAt(other) == kind) answer = other;
    }
    const TBytes bytes = StoredBytes(task.Position, task.Text, engine.Env);
    // The bytes are what the text gives, not always the text's value (0.5 gives Comp's 0).
    return {u"Bajty " + HexBytes(bytes.data(), bytes.size()) + u" (v pořadí adres) vzniknou uložením textu " +
                Quoted(task.Text) + u". Do proměnné kterého z typů " + offered + u" byl text uložen?",
            TypePhrase(answer), answer, task.Text};
}

TTaskAnswer StoredExactly(const TTask& task, const TWorksheetEngine& engine) {
    const auto view = ShowVariable(task.Position, task.Text, engine.Env);
    // The analysis needs the heap block as well as the text, so the variable is first shown to get
    // the block's address.
    const TValueAnalysis analysis =
        AnalyseValue(task.Position, task.Text, engine.Env.Heap.Resolve(view->BlockAddress), engine.Env);
    // When the analysis gives no verdict, the answer is "ne" with the stored value.
    const bool exact = analysis.Exact.value_or(false);
    return {u"Uloží se číslo " + task.Text + u" do proměnné typu " + TypePhrase(task.Position) + u" přesně?",
            exact ? u"ano, uloží se přesně " + analysis.StoredValue : u"ne, uloží se " + analysis.StoredValue,
            task.Position, task.Text};
}

TTaskAnswer WrapAround(const TTask& task, const TWorksheetEngine& engine) {
    const TBytes bytes = StoredBytes(task.Position, task.Text, engine.Env);
    const unsigned bits = static_cast<unsigned>(8 * bytes.size());
    const std::uint64_t pattern = LoadLittleEndian(bytes.data(), bytes.size());
    // The smallest value with the sign bit set, 128 for one byte. The width must stay below 64
    // bits, or the shift and the doubling below would overflow.
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    const auto asUnsigned = static_cast<std::int64_t>(pattern);
    // Two's complement: from the half upwards the signed type reads the pattern less the full
    // range. 1000 in one byte is stored as E8, read as 232 without a sign and as 232 - 256 = -24
    // with one.
    const std::int64_t asSigned = asUnsigned >= half ? asUnsigned - 2 * half : asUnsigned;
    return {
        u"Do proměnné typu " + TypePhrase(task.Position) + u" uložíme číslo " + task.Text +
            (bytes.size() == 1 ? u". Který bajt se uloží a jaké číslo z něj přečte typ se znaménkem a typ bez znaménka "
                               : u". Které bajty se uloží (v pořadí adres) a jaké číslo z nich přečte typ se znaménkem "
                                 u"a typ bez znaménka ") +
            u"téže šířky?",
        HexBytes(bytes.data(), bytes.size()) + u"; se znaménkem " + analysis::Decimal(asSigned) + u", bez znaménka " +
            analysis::Decimal(asUnsigned),
        task.Position, task.Text};
}

// Each character the code page lacks, with what it becomes: "è → e, ½ → ?".
std::u16string Replacements(std::u16string_view text, const TWorksheetEngine& engine) {
    std::u16string out;
    std::set<std::u16string> named;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character; converted by halves it would be reported as
        // two replacements. The test of i + 1 keeps a high half at the end of the text from
        // reaching beyond it.
        const std::size_t length = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() ? 2 : 1;
        const std::u16string character(text.substr(i, length));
        // The loop itself adds one more, so a pair moves on by two.
        i += length - 1;
        const std::u16string back = engine.Env.Ansi.ToUnicode(engine.Env.Ansi.FromUnicode(character));
        // What comes back unchanged is in the code page and is not named. The set keeps a
        // character that occurs twice in the text from being listed twice.
        if (back == character || !named.insert(character).second) continue;
        out += (out.empty() ? u"" : u", ") + character + u" → " + back;
    }
    // The texts are chosen for code page 1250, but the conversion is the engine's. Under a code
    // page that has all their characters the list stays empty, and the answer says so.
    return out.empty() ? u"žádné; " + CodePageName(engine.Env.Ansi.CodePage()) + u" má všechny znaky textu" : out;
}

TTaskAnswer CodePageReplaces(const TTask& task, const TWorksheetEngine& engine) {
    return {u"Text " + Quoted(task.Text) + u" uložíme do proměnné typu " + TypePhrase(task.Position) + u", " +
                CodePageName(engine.Env.Ansi.CodePage()) +
                u". Které znaky tato kódová stránka nemá a čím je program nahradí?",
            Replacements(task.Text, engine), task.Position, task.Text};
}

}  // namespace

// Works the answer out anew from the task. The engine should have the same decimal separator and
// code page as the one given to DrawTasks, since the text already contains that separator and was
// tried with that engine.
TTaskAnswer AnswerTask(const TTask& task, const TWorksheetEngine& engine) {
    switch (task.Kind) {
    case TTaskKind::ValueToBytes:
        return ValueToBytes(task, engine);
    case TTaskKind::BytesToValue:
        return BytesToValue(task, engine);
    case TTaskKind::WhichType:
        return WhichType(task, engine);
    case TTaskKind::StoredExactly:
        return StoredExactly(task, engine);
    case TTaskKind::WrapAround:
        return WrapAround(task, engine);
    case TTaskKind::CodePageReplaces:
        return CodePageReplaces(task, engine);
    }
    // Reached only by a value outside the enumeration; the answer is then empty.
    return {};
}

}  // namespace bajty::teaching
