/*
 * Plans the people and visits of the demonstration data in memory, before anything is written.
 * make_plan first draws every examinee, then their visit dates, sorts all visits by date and hands
 * the resulting record numbers back to the examinees. Dates are drawn and shifted as day numbers,
 * with two functions converting to and from the calendar. All chance comes from the one Random
 * passed through, so adding, dropping or reordering a draw changes everything drawn after it, even
 * with the same seed.
 */
#include "demo/demo_people.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "demo/demo_masters.h"

namespace qv::demo {

namespace {

// The two spellings stay together so that one draw yields a matching pair.
struct Name {
    std::string_view kanji, kana;
};

constexpr Name kSurnames[] = {
    {"佐藤", "ｻﾄｳ"},   {"鈴木", "ｽｽﾞｷ"},    {"高橋", "ﾀｶﾊｼ"},    {"田中", "ﾀﾅｶ"},      {"伊藤", "ｲﾄｳ"},
    {"渡辺", "ﾜﾀﾅﾍﾞ"}, {"山本", "ﾔﾏﾓﾄ"},    {"中村", "ﾅｶﾑﾗ"},    {"小林", "ｺﾊﾞﾔｼ"},    {"加藤", "ｶﾄｳ"},
    {"吉田", "ﾖｼﾀﾞ"},  {"山田", "ﾔﾏﾀﾞ"},    {"佐々木", "ｻｻｷ"},   {"松本", "ﾏﾂﾓﾄ"},     {"井上", "ｲﾉｳｴ"},
    {"木村", "ｷﾑﾗ"},   {"林", "ﾊﾔｼ"},       {"清水", "ｼﾐｽﾞ"},    {"山崎", "ﾔﾏｻﾞｷ"},    {"森", "ﾓﾘ"},
    {"池田", "ｲｹﾀﾞ"},  {"橋本", "ﾊｼﾓﾄ"},    {"阿部", "ｱﾍﾞ"},     {"石川", "ｲｼｶﾜ"},     {"藤田", "ﾌｼﾞﾀ"},
    {"前田", "ﾏｴﾀﾞ"},  {"長谷川", "ﾊｾｶﾞﾜ"}, {"村上", "ﾑﾗｶﾐ"},    {"野口", "ﾉｸﾞﾁ"},     {"若林", "ﾜｶﾊﾞﾔｼ"},
    {"内田", "ｳﾁﾀﾞ"},  {"原", "ﾊﾗ"},        {"大和田", "ｵｵﾜﾀﾞ"}, {"西園寺", "ｻｲｵﾝｼﾞ"}, {"勅使河原", "ﾃｼｶﾞﾜﾗ"},
};
constexpr Name kMen[] = {
    {"太郎", "ﾀﾛｳ"},      {"一郎", "ｲﾁﾛｳ"},       {"健一", "ｹﾝｲﾁ"}, {"誠", "ﾏｺﾄ"}, {"浩", "ﾋﾛｼ"},
    {"大輔", "ﾀﾞｲｽｹ"},    {"翔太", "ｼｮｳﾀ"},       {"隆", "ﾀｶｼ"},    {"修", "ｵｻﾑ"}, {"勝利", "ｶﾂﾄｼ"},
    {"正之助", "ｼｮｳﾉｽｹ"}, {"源右衛門", "ｹﾞﾝｴﾓﾝ"}, {"蓮", "ﾚﾝ"},
};
constexpr Name kWomen[] = {
    {"花子", "ﾊﾅｺ"}, {"恵子", "ｹｲｺ"}, {"陽子", "ﾖｳｺ"}, {"美咲", "ﾐｻｷ"},   {"さくら", "ｻｸﾗ"}, {"由美", "ﾕﾐ"},
    {"智子", "ﾄﾓｺ"}, {"ハル", "ﾊﾙ"},  {"キヨ", "ｷﾖ"},  {"千代子", "ﾁﾖｺ"}, {"愛", "ｱｲ"},      {"結衣", "ﾕｲ"},
};
// Names longer than the 20 bytes of the visit record, whose tails go to TUKE_2021.
constexpr Name kLongNames[] = {
    {"フォン・シュタインバッハ　エリザベート", "ﾌｫﾝ･ｼｭﾀｲﾝﾊﾞｯﾊ ｴﾘｻﾞﾍﾞｰﾄ"},
    {"勅使河原　源右衛門之丞", "ﾃｼｶﾞﾜﾗ ｹﾞﾝｴﾓﾝﾉｼﾞｮｳ"},
    {"マクドナルド　アレクサンダー", "ﾏｸﾄﾞﾅﾙﾄﾞ ｱﾚｸｻﾝﾀﾞｰ"},
    // A half-width blank puts a character across bytes 20 and 21.
    {"長谷川 美智子乃介衛門", "ﾊｾｶﾞﾜ ﾐﾁｺﾉｽｹｴﾓﾝ"},
    {"マクドナルド ジェニファー", "ﾏｸﾄﾞﾅﾙﾄﾞ ｼﾞｪﾆﾌｧｰ"},
};

// Birth years by era, so that every era of the birth-date field occurs.
struct BirthSpan {
    // Both ends belong to the span, and each span starts the day after the one before it ends.
    Date first, last;
    // A share relative to the sum of all weights, now 98; the sum need not be 100, since
    // make_examinee adds them up.
    int weight;
};
constexpr BirthSpan kBirthSpans[] = {
    {{1908, 1, 1}, {1912, 7, 29}, 1},    // 明治
    {{1912, 7, 30}, {1926, 12, 24}, 4},  // 大正
    {{1926, 12, 25}, {1989, 1, 7}, 66},  // 昭和
    {{1989, 1, 8}, {2019, 4, 30}, 24},   // 平成
    {{2019, 5, 1}, {2020, 12, 31}, 3},   // 令和
};

// Keeps the last era that has begun by the birth date, which relies on eras() running from oldest
// to newest. A date before the first era gets the first.
const Era& birth_era(const Date& birth) {
    const Era* found = &eras().front();
    for (const Era& e : eras()) {
        if (e.first_day <= birth) found = &e;
    }
    return *found;
}

// The year is counted within the era: with an offset of 1925, 7 March 1950 becomes 25/03/07 after
// the era's letter.
std::string birth_text(const Date& birth) {
    const Era& era = birth_era(birth);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", birth.year - era.offset, birth.month, birth.day);
    return std::string(era.letter) + buf;
}

Date random_date(Random& random, const Date& first, const Date& last) {
    return date_of_day(random.between(day_number(first), day_number(last)));
}

Examinee make_examinee(long number, Random& random) {
    Examinee e;
    e.number = number;
    e.sex = random.chance(0.5) ? 1 : 2;
    // Long names come by number and not by chance, so they are sure to occur from 13 examinees on:
    // 300 examinees have them at 13, 110 and 207. They are picked without regard to sex.
    if (number % 97 == 13) {
        const Name& n = random.pick(std::span<const Name>(kLongNames));
        e.kanji_name = std::string(n.kanji);
        e.kana_name = std::string(n.kana);
    } else {
        const Name& s = random.pick(std::span<const Name>(kSurnames));
        const Name& g =
            e.sex == 1 ? random.pick(std::span<const Name>(kMen)) : random.pick(std::span<const Name>(kWomen));
        e.kanji_name = std::string(s.kanji) + "　" + std::string(g.kanji);
        e.kana_name = std::string(s.kana) + " " + std::string(g.kana);
    }
    int total = 0;
    for (const BirthSpan& b : kBirthSpans) total += b.weight;
    long roll = random.between(1, total);
    for (const BirthSpan& b : kBirthSpans) {
        // Each weight is taken off the roll until it is used up. A roll of 5 leaves 4, then 0, and
        // falls in the second span; 6 leaves 5, 1 and -65, the third. As the roll is at most the
        // total, a span is always found.
        if ((roll -= b.weight) <= 0) {
            e.birth = random_date(random, b.first, b.last);
            break;
        }
    }
    e.birth_text = birth_text(e.birth);
    e.area = static_cast<int>(random.between(1, static_cast<long>(area_names().size())));
    e.insurance = static_cast<int>(random.between(1, 4));
    if (random.chance(0.7)) {
        char buf[24];
        // The factor keeps the numbers distinct and apart: examinee 1 gets 0000010007 and examinee
        // 2 0000010014. About three in ten keep an empty chart number.
        std::snprintf(buf, sizeof buf, "%010ld", 10000 + number * 7);
        e.chart_id = buf;
    }
    // An adult's size; the children born in the last era are small.
    const bool child = e.birth.year >= 2015;
    const long height =
        child ? random.between(60, 110) : (e.sex == 1 ? random.between(155, 185) : random.between(145, 170));
    e.height = static_cast<double>(height);
    // Weight follows from height through a drawn BMI, so the two fit each other: 22 at 170 cm
    // gives 22 x 1.7 x 1.7, about 63.6 kg.
    const double bmi = child ? 16 + random.unit() * 3 : 18 + random.unit() * 12;
    e.weight = bmi * (e.height / 100) * (e.height / 100);
    return e;
}

}  // namespace

// Day 0 is 1 January 1970. Years are counted from March, which puts the leap day at the very end
// and keeps it out of the month sum.
long day_number(const Date& d) {
    // Days from the civil date (proleptic Gregorian).
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    // Rounds down for negative years too, where plain division would round towards zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of day_number, so that a date can be moved by adding days.
Date date_of_day(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March as 0; 10 and 11 are January and February, which belong to the next
    // calendar year and so add 1 below.
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

Plan make_plan(const Options& options, Random& random) {
    Plan plan;
    // At least one examinee is made, which also keeps the division by examinees below from
    // dividing by zero.
    const long examinees = options.visits > 0 ? std::max(1L, options.visits / 4) : std::max(1L, options.examinees);
    plan.examinees.reserve(static_cast<std::size_t>(examinees));
    for (long n = 1; n <= examinees; ++n) plan.examinees.push_back(make_examinee(n, random));

    for (long i = 0; i < examinees; ++i) {
        Examinee& e = plan.examinees[static_cast<std::size_t>(i)];
        long count;
        if (options.visits > 0) {
            // The remainder goes one each to the first examinees: 11 visits make 2 examinees with
            // 6 and 5.
            count = options.visits / examinees + (i < options.visits % examinees ? 1 : 0);
        } else {
            count = random.between(1, 6);
        }
        // No visit falls within 30 days of birth. Someone for whom that passes last_exam stays in
        // the plan without visits.
        const Date first = std::max(options.first_exam, date_of_day(day_number(e.birth) + 30));
        if (first > options.last_exam) continue;
        std::vector<long> days;
        for (long k = 0; k < count; ++k)
            days.push_back(random.between(day_number(first), day_number(options.last_exam)));
        std::sort(days.begin(), days.end());
        for (long d : days) plan.visits.push_back({i, date_of_day(d), random.chance(0.03)});
    }
    // Reception appends the visits in the order they happen.
    std::stable_sort(plan.visits.begin(), plan.visits.end(),
                     [](const Visit& a, const Visit& b) { return a.date < b.date; });
    // Record numbers are positions from 1 in the sorted list, so this must follow the sort; each
    // examinee's records then rise with the date.
    for (std::size_t r = 0; r < plan.visits.size(); ++r) {
        plan.examinees[static_cast<std::size_t>(plan.visits[r].examinee_index)].records.push_back(
            static_cast<long>(r + 1));
    }
    return plan;
}

}  // namespace qv::demo
