/*
 * Gives phones a name built from an adjective and an animal, and checks the names pupils type
 * themselves. One number picks a pair from the two tables, and the caller's isTaken decides
 * whether the result is free, so nothing here remembers the names given out. checkTypedName looks
 * only at the text itself and does not test whether somebody else already has the name.
 */
#include "classroom/phone_names.h"

#include <array>

namespace classroom {

namespace {

// The values index kEndings in pairName, so the order here and there must stay the same.
enum class Gender { Masculine, Feminine, Neuter };

struct Animal {
    const char16_t* name;
    Gender gender;
};

// Adjective stems; the ending follows the animal's gender (flinker, flinke, flinkes).
constexpr std::array<const char16_t*, 24> kAdjectives = {
    u"Flink", u"Schlau", u"Mutig", u"Fröhlich", u"Wild",   u"Leis",  u"Stark", u"Wach",
    u"Klug",  u"Kühn",   u"Sanft", u"Munter",   u"Bunt",   u"Flott", u"Stolz", u"Frech",
    u"Ruhig", u"Heiter", u"Weis",  u"Zahm",     u"Listig", u"Rasch", u"Treu",  u"Kess",
};

constexpr std::array<Animal, 24> kAnimals = {{
    {u"Fuchs", Gender::Masculine}, {u"Dachs", Gender::Masculine}, {u"Luchs", Gender::Masculine},
    {u"Adler", Gender::Masculine}, {u"Igel", Gender::Masculine},  {u"Biber", Gender::Masculine},
    {u"Falke", Gender::Masculine}, {u"Hase", Gender::Masculine},  {u"Otter", Gender::Masculine},
    {u"Wal", Gender::Masculine},   {u"Katze", Gender::Feminine},  {u"Eule", Gender::Feminine},
    {u"Möwe", Gender::Feminine},   {u"Robbe", Gender::Feminine},  {u"Gämse", Gender::Feminine},
    {u"Hummel", Gender::Feminine}, {u"Elster", Gender::Feminine}, {u"Taube", Gender::Feminine},
    {u"Pferd", Gender::Neuter},    {u"Reh", Gender::Neuter},      {u"Zebra", Gender::Neuter},
    {u"Känguru", Gender::Neuter},  {u"Lama", Gender::Neuter},     {u"Erdmännchen", Gender::Neuter},
}};

QString pairName(std::size_t adjective, std::size_t animal) {
    static constexpr std::array<const char16_t*, 3> kEndings = {u"er", u"e", u"es"};
    const Animal& a = kAnimals[animal];
    return QString::fromUtf16(kAdjectives[adjective]) +
           QString::fromUtf16(kEndings[static_cast<std::size_t>(a.gender)]) + u' ' +
           QString::fromUtf16(a.name);
}

}  // namespace

QString generatedName(const std::function<std::uint32_t(std::uint32_t)>& randomBelow,
                      const std::function<bool(const QString&)>& isTaken) {
    constexpr std::uint32_t kPairs = kAdjectives.size() * kAnimals.size();
    // A random start, then every pair in turn: the first free one is taken.
    const std::uint32_t start = randomBelow(kPairs);
    // Ends only when isTaken lets a name through. Round 1 tries the bare pairs; round 2 tries them
    // again with " 2" added, and so on.
    for (int round = 1;; ++round) {
        for (std::uint32_t step = 0; step < kPairs; ++step) {
            // Wrapping at kPairs lets each round meet every pair once, whatever the start. Pair 25
            // splits into adjective 25 / 24 = 1 and animal 25 % 24 = 1, "Schlauer Dachs".
            const std::uint32_t pair = (start + step) % kPairs;
            QString name = pairName(pair / kAnimals.size(), pair % kAnimals.size());
            if (round > 1) name += u' ' + QString::number(round);
            if (!isTaken(name)) return name;
        }
    }
}

TypedName checkTypedName(const QString& typed, int maxLength) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return {{}, QStringLiteral("Bitte gib einen Namen ein.")};
    // Counted as characters a pupil sees: a letter outside the basic plane is one.
    if (name.toUcs4().size() > maxLength) {
        return {{}, QStringLiteral("Der Name darf höchstens %1 Zeichen haben.").arg(maxLength)};
    }
    // Goes by code points, not UTF-16 units, so a character outside the basic plane is judged
    // whole and not as two surrogates.
    for (const char32_t c : name.toUcs4()) {
        const auto category = QChar::category(c);
        // isPrint accepts line and paragraph separators, so their categories are refused
        // separately; a blank inside the name passes.
        if (!QChar::isPrint(c) || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            return {{}, QStringLiteral("Der Name darf nur sichtbare Zeichen haben.")};
        }
    }
    return {name, {}};
}

bool namesEqual(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace classroom
