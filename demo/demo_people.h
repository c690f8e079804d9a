#pragma once
// The examinees of the demonstration data and the plan of their visits.
#include <string>
#include <vector>

#include "common/dates.h"
#include "demo/demo_builder.h"
#include "demo/demo_random.h"

namespace qv::demo {

struct Examinee {
    long number = 0;         // the examinee number (IDNO, RECO, PATIENT_ID)
    std::string kanji_name;  // whole name, may pass 20 bytes
    std::string kana_name;   // half-width katakana
    int sex = 1;             // 1 man, 2 woman
    Date birth;
    std::string birth_text;     // era letter and era date, such as S45/01/02
    int area = 1;               // line of the area list
    int insurance = 1;          // position in the second option list
    std::string chart_id;       // ten digits, or empty
    double height = 0;          // cm, the visits vary around it
    double weight = 0;          // kg
    std::vector<long> records;  // DATA records of the visits, oldest first
};

struct Visit {
    long examinee_index = 0;  // into the examinee list
    Date date;
    bool deleted = false;
};

struct Plan {
    std::vector<Examinee> examinees;
    std::vector<Visit> visits;  // visit k is DATA record k + 1, in the order reception appended them
};

Plan make_plan(const Options& options, Random& random);

// Day numbers for date arithmetic (days since 1970-01-01).
long day_number(const Date& d);
Date date_of_day(long days);

}  // namespace qv::demo
