// The members of a plain struct, visited in declaration order without naming
// them: its member count is the most initialisers its braces take, and a
// structured binding of that many names reaches each member. Enough for the
// game's link tables (up to 64 members).
#pragma once

#include <cstddef>
#include <utility>

namespace wiringtest {

// Converts to any member type, in an unevaluated brace list only.
struct AnyMember {
    // The conversion is declared but never defined, so an AnyMember may stand only where nothing
    // is evaluated, as in the requires expression below; a use that needs the operator's body
    // would fail to link. Being a template, it stands in for an initialiser of whatever type each
    // member has.
    template <class T>
    operator T() const;
};

// Asks whether T can be brace-initialised from exactly sizeof...(I) values, one AnyMember for each
// index. The indices carry no value and serve only to repeat the element that many times.
template <class T, std::size_t... I>
constexpr bool bracesTake(std::index_sequence<I...>) {
    // `(void)I, AnyMember{}` uses the comma to drop the index and keep a fresh AnyMember, and the
    // cast to void keeps any overloaded comma out. The requires expression is true when the brace
    // list is well-formed and false when it is not, for example when it holds more values than T
    // has members, so a failed check is an answer rather than a compile error.
    return requires { T{((void)I, AnyMember{})...}; };
}

// Finds the member count by trying one more initialiser each step and stopping at the first count
// the braces refuse. For a struct of three members, N = 0, 1 and 2 each accept N + 1 values, N = 3
// fails with four, and 3 is returned. The test file compares this count with the names it reads
// from the header, so a miscount shows there as a header read wrongly.
template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    // The N > 64 stop ends the recursion. A struct that still takes 65 values returns 65, and an
    // empty struct, or one that refuses even a single value, returns 0. forEachMember's
    // static_assert rejects both, so neither reaches a structured binding with the wrong number of
    // names.
    if constexpr (N > 64 || !bracesTake<T>(std::make_index_sequence<N + 1>{}))
        return N;
    else
        return memberCount<T, N + 1>();
}

// WIRINGTEST_NAMES_k binds m1 .. mk; WIRINGTEST_VISIT_k calls f on each.
#define WIRINGTEST_NAMES_1 m1
// Each NAMES_k expands to the one before it plus one name, so NAMES_3 becomes `m1, m2, m3`. These
// are exactly the names that the VISIT macros with the same k pass to f.
#define WIRINGTEST_NAMES_2 WIRINGTEST_NAMES_1, m2
#define WIRINGTEST_NAMES_3 WIRINGTEST_NAMES_2, m3
#define WIRINGTEST_NAMES_4 WIRINGTEST_NAMES_3, m4
#define WIRINGTEST_NAMES_5 WIRINGTEST_NAMES_4, m5
#define WIRINGTEST_NAMES_6 WIRINGTEST_NAMES_5, m6
#define WIRINGTEST_NAMES_7 WIRINGTEST_NAMES_6, m7
#define WIRINGTEST_NAMES_8 WIRINGTEST_NAMES_7, m8
#define WIRINGTEST_NAMES_9 WIRINGTEST_NAMES_8, m9
#define WIRINGTEST_NAMES_10 WIRINGTEST_NAMES_9, m10
#define WIRINGTEST_NAMES_11 WIRINGTEST_NAMES_10, m11
#define WIRINGTEST_NAMES_12 WIRINGTEST_NAMES_11, m12
#define WIRINGTEST_NAMES_13 WIRINGTEST_NAMES_12, m13
#define WIRINGTEST_NAMES_14 WIRINGTEST_NAMES_13, m14
#define WIRINGTEST_NAMES_15 WIRINGTEST_NAMES_14, m15
#define WIRINGTEST_NAMES_16 WIRINGTEST_NAMES_15, m16
#define WIRINGTEST_NAMES_17 WIRINGTEST_NAMES_16, m17
#define WIRINGTEST_NAMES_18 WIRINGTEST_NAMES_17, m18
#define WIRINGTEST_NAMES_19 WIRINGTEST_NAMES_18, m19
#define WIRINGTEST_NAMES_20 WIRINGTEST_NAMES_19, m20
#define WIRINGTEST_NAMES_21 WIRINGTEST_NAMES_20, m21
#define WIRINGTEST_NAMES_22 WIRINGTEST_NAMES_21, m22
#define WIRINGTEST_NAMES_23 WIRINGTEST_NAMES_22, m23
#define WIRINGTEST_NAMES_24 WIRINGTEST_NAMES_23, m24
#define WIRINGTEST_NAMES_25 WIRINGTEST_NAMES_24, m25
#define WIRINGTEST_NAMES_26 WIRINGTEST_NAMES_25, m26
#define WIRINGTEST_NAMES_27 WIRINGTEST_NAMES_26, m27
#define WIRINGTEST_NAMES_28 WIRINGTEST_NAMES_27, m28
#define WIRINGTEST_NAMES_29 WIRINGTEST_NAMES_28, m29
#define WIRINGTEST_NAMES_30 WIRINGTEST_NAMES_29, m30
#define WIRINGTEST_NAMES_31 WIRINGTEST_NAMES_30, m31
#define WIRINGTEST_NAMES_32 WIRINGTEST_NAMES_31, m32
#define WIRINGTEST_NAMES_33 WIRINGTEST_NAMES_32, m33
#define WIRINGTEST_NAMES_34 WIRINGTEST_NAMES_33, m34
#define WIRINGTEST_NAMES_35 WIRINGTEST_NAMES_34, m35
#define WIRINGTEST_NAMES_36 WIRINGTEST_NAMES_35, m36
#define WIRINGTEST_NAMES_37 WIRINGTEST_NAMES_36, m37
#define WIRINGTEST_NAMES_38 WIRINGTEST_NAMES_37, m38
#define WIRINGTEST_NAMES_39 WIRINGTEST_NAMES_38, m39
#define WIRINGTEST_NAMES_40 WIRINGTEST_NAMES_39, m40
#define WIRINGTEST_NAMES_41 WIRINGTEST_NAMES_40, m41
#define WIRINGTEST_NAMES_42 WIRINGTEST_NAMES_41, m42
#define WIRINGTEST_NAMES_43 WIRINGTEST_NAMES_42, m43
#define WIRINGTEST_NAMES_44 WIRINGTEST_NAMES_43, m44
#define WIRINGTEST_NAMES_45 WIRINGTEST_NAMES_44, m45
#define WIRINGTEST_NAMES_46 WIRINGTEST_NAMES_45, m46
#define WIRINGTEST_NAMES_47 WIRINGTEST_NAMES_46, m47
#define WIRINGTEST_NAMES_48 WIRINGTEST_NAMES_47, m48
#define WIRINGTEST_NAMES_49 WIRINGTEST_NAMES_48, m49
#define WIRINGTEST_NAMES_50 WIRINGTEST_NAMES_49, m50
#define WIRINGTEST_NAMES_51 WIRINGTEST_NAMES_50, m51
#define WIRINGTEST_NAMES_52 WIRINGTEST_NAMES_51, m52
#define WIRINGTEST_NAMES_53 WIRINGTEST_NAMES_52, m53
#define WIRINGTEST_NAMES_54 WIRINGTEST_NAMES_53, m54
#define WIRINGTEST_NAMES_55 WIRINGTEST_NAMES_54, m55
#define WIRINGTEST_NAMES_56 WIRINGTEST_NAMES_55, m56
#define WIRINGTEST_NAMES_57 WIRINGTEST_NAMES_56, m57
#define WIRINGTEST_NAMES_58 WIRINGTEST_NAMES_57, m58
#define WIRINGTEST_NAMES_59 WIRINGTEST_NAMES_58, m59
#define WIRINGTEST_NAMES_60 WIRINGTEST_NAMES_59, m60
#define WIRINGTEST_NAMES_61 WIRINGTEST_NAMES_60, m61
#define WIRINGTEST_NAMES_62 WIRINGTEST_NAMES_61, m62
#define WIRINGTEST_NAMES_63 WIRINGTEST_NAMES_62, m63
// 64 is the largest count provided. Going higher needs new NAMES and VISIT macros, a new branch in
// forEachMember, and a raised limit both in memberCount's stop and in the static_assert, all four
// kept equal.
#define WIRINGTEST_NAMES_64 WIRINGTEST_NAMES_63, m64
// VISIT_k expands to the statements `f(m1); ... f(mk);` in rising order, so members are visited in
// declaration order. That order is what lets the test file pair the k-th visited member with the
// k-th name read from the header. The `f` is forEachMember's own parameter, so these macros work
// only inside that function.
#define WIRINGTEST_VISIT_1 f(m1);
#define WIRINGTEST_VISIT_2 WIRINGTEST_VISIT_1 f(m2);
#define WIRINGTEST_VISIT_3 WIRINGTEST_VISIT_2 f(m3);
#define WIRINGTEST_VISIT_4 WIRINGTEST_VISIT_3 f(m4);
#define WIRINGTEST_VISIT_5 WIRINGTEST_VISIT_4 f(m5);
#define WIRINGTEST_VISIT_6 WIRINGTEST_VISIT_5 f(m6);
#define WIRINGTEST_VISIT_7 WIRINGTEST_VISIT_6 f(m7);
#define WIRINGTEST_VISIT_8 WIRINGTEST_VISIT_7 f(m8);
#define WIRINGTEST_VISIT_9 WIRINGTEST_VISIT_8 f(m9);
#define WIRINGTEST_VISIT_10 WIRINGTEST_VISIT_9 f(m10);
#define WIRINGTEST_VISIT_11 WIRINGTEST_VISIT_10 f(m11);
#define WIRINGTEST_VISIT_12 WIRINGTEST_VISIT_11 f(m12);
#define WIRINGTEST_VISIT_13 WIRINGTEST_VISIT_12 f(m13);
#define WIRINGTEST_VISIT_14 WIRINGTEST_VISIT_13 f(m14);
#define WIRINGTEST_VISIT_15 WIRINGTEST_VISIT_14 f(m15);
#define WIRINGTEST_VISIT_16 WIRINGTEST_VISIT_15 f(m16);
#define WIRINGTEST_VISIT_17 WIRINGTEST_VISIT_16 f(m17);
#define WIRINGTEST_VISIT_18 WIRINGTEST_VISIT_17 f(m18);
#define WIRINGTEST_VISIT_19 WIRINGTEST_VISIT_18 f(m19);
#define WIRINGTEST_VISIT_20 WIRINGTEST_VISIT_19 f(m20);
#define WIRINGTEST_VISIT_21 WIRINGTEST_VISIT_20 f(m21);
#define WIRINGTEST_VISIT_22 WIRINGTEST_VISIT_21 f(m22);
#define WIRINGTEST_VISIT_23 WIRINGTEST_VISIT_22 f(m23);
#define WIRINGTEST_VISIT_24 WIRINGTEST_VISIT_23 f(m24);
#define WIRINGTEST_VISIT_25 WIRINGTEST_VISIT_24 f(m25);
#define WIRINGTEST_VISIT_26 WIRINGTEST_VISIT_25 f(m26);
#define WIRINGTEST_VISIT_27 WIRINGTEST_VISIT_26 f(m27);
#define WIRINGTEST_VISIT_28 WIRINGTEST_VISIT_27 f(m28);
#define WIRINGTEST_VISIT_29 WIRINGTEST_VISIT_28 f(m29);
#define WIRINGTEST_VISIT_30 WIRINGTEST_VISIT_29 f(m30);
#define WIRINGTEST_VISIT_31 WIRINGTEST_VISIT_30 f(m31);
#define WIRINGTEST_VISIT_32 WIRINGTEST_VISIT_31 f(m32);
#define WIRINGTEST_VISIT_33 WIRINGTEST_VISIT_32 f(m33);
#define WIRINGTEST_VISIT_34 WIRINGTEST_VISIT_33 f(m34);
#define WIRINGTEST_VISIT_35 WIRINGTEST_VISIT_34 f(m35);
#define WIRINGTEST_VISIT_36 WIRINGTEST_VISIT_35 f(m36);
#define WIRINGTEST_VISIT_37 WIRINGTEST_VISIT_36 f(m37);
#define WIRINGTEST_VISIT_38 WIRINGTEST_VISIT_37 f(m38);
#define WIRINGTEST_VISIT_39 WIRINGTEST_VISIT_38 f(m39);
#define WIRINGTEST_VISIT_40 WIRINGTEST_VISIT_39 f(m40);
#define WIRINGTEST_VISIT_41 WIRINGTEST_VISIT_40 f(m41);
#define WIRINGTEST_VISIT_42 WIRINGTEST_VISIT_41 f(m42);
#define WIRINGTEST_VISIT_43 WIRINGTEST_VISIT_42 f(m43);
#define WIRINGTEST_VISIT_44 WIRINGTEST_VISIT_43 f(m44);
#define WIRINGTEST_VISIT_45 WIRINGTEST_VISIT_44 f(m45);
#define WIRINGTEST_VISIT_46 WIRINGTEST_VISIT_45 f(m46);
#define WIRINGTEST_VISIT_47 WIRINGTEST_VISIT_46 f(m47);
#define WIRINGTEST_VISIT_48 WIRINGTEST_VISIT_47 f(m48);
#define WIRINGTEST_VISIT_49 WIRINGTEST_VISIT_48 f(m49);
#define WIRINGTEST_VISIT_50 WIRINGTEST_VISIT_49 f(m50);
#define WIRINGTEST_VISIT_51 WIRINGTEST_VISIT_50 f(m51);
#define WIRINGTEST_VISIT_52 WIRINGTEST_VISIT_51 f(m52);
#define WIRINGTEST_VISIT_53 WIRINGTEST_VISIT_52 f(m53);
#define WIRINGTEST_VISIT_54 WIRINGTEST_VISIT_53 f(m54);
#define WIRINGTEST_VISIT_55 WIRINGTEST_VISIT_54 f(m55);
#define WIRINGTEST_VISIT_56 WIRINGTEST_VISIT_55 f(m56);
#define WIRINGTEST_VISIT_57 WIRINGTEST_VISIT_56 f(m57);
#define WIRINGTEST_VISIT_58 WIRINGTEST_VISIT_57 f(m58);
#define WIRINGTEST_VISIT_59 WIRINGTEST_VISIT_58 f(m59);
#define WIRINGTEST_VISIT_60 WIRINGTEST_VISIT_59 f(m60);
#define WIRINGTEST_VISIT_61 WIRINGTEST_VISIT_60 f(m61);
#define WIRINGTEST_VISIT_62 WIRINGTEST_VISIT_61 f(m62);
#define WIRINGTEST_VISIT_63 WIRINGTEST_VISIT_62 f(m63);
#define WIRINGTEST_VISIT_64 WIRINGTEST_VISIT_63 f(m64);

// Calls f(member) for every member of t, in declaration order.
template <class T, class F>
void forEachMember(T& t, F&& f) {
    // Computed at compile time for the exact type passed in, so one instantiation serves each link
    // table.
    constexpr std::size_t n = memberCount<T>();
    // Catches counts that no branch below handles, either 0 or above 64. Without this check such a
    // struct would silently fall through every branch and visit nothing.
    static_assert(n >= 1 && n <= 64, "a struct past the members forEachMember reaches");
    // Only the branch matching n is instantiated, and a structured binding must name exactly as
    // many members as T has. If memberCount were off, the code would fail to compile instead of
    // skipping or misreading members. `auto&` binds the names to t's own members, so f sees the
    // table as it stands, including members left empty.
    if constexpr (n == 1) { auto& [WIRINGTEST_NAMES_1] = t; WIRINGTEST_VISIT_1 }
    else if constexpr (n == 2) { auto& [WIRINGTEST_NAMES_2] = t; WIRINGTEST_VISIT_2 }
    else if constexpr (n == 3) { auto& [WIRINGTEST_NAMES_3] = t; WIRINGTEST_VISIT_3 }
    else if constexpr (n == 4) { auto& [WIRINGTEST_NAMES_4] = t; WIRINGTEST_VISIT_4 }
    else if constexpr (n == 5) { auto& [WIRINGTEST_NAMES_5] = t; WIRINGTEST_VISIT_5 }
    else if constexpr (n == 6) { auto& [WIRINGTEST_NAMES_6] = t; WIRINGTEST_VISIT_6 }
    else if constexpr (n == 7) { auto& [WIRINGTEST_NAMES_7] = t; WIRINGTEST_VISIT_7 }
    else if constexpr (n == 8) { auto& [WIRINGTEST_NAMES_8] = t; WIRINGTEST_VISIT_8 }
    else if constexpr (n == 9) { auto& [WIRINGTEST_NAMES_9] = t; WIRINGTEST_VISIT_9 }
    else if constexpr (n == 10) { auto& [WIRINGTEST_NAMES_10] = t; WIRINGTEST_VISIT_10 }
    else if constexpr (n == 11) { auto& [WIRINGTEST_NAMES_11] = t; WIRINGTEST_VISIT_11 }
    else if constexpr (n == 12) { auto& [WIRINGTEST_NAMES_12] = t; WIRINGTEST_VISIT_12 }
    else if constexpr (n == 13) { auto& [WIRINGTEST_NAMES_13] = t; WIRINGTEST_VISIT_13 }
    else if constexpr (n == 14) { auto& [WIRINGTEST_NAMES_14] = t; WIRINGTEST_VISIT_14 }
    else if constexpr (n == 15) { auto& [WIRINGTEST_NAMES_15] = t; WIRINGTEST_VISIT_15 }
    else if constexpr (n == 16) { auto& [WIRINGTEST_NAMES_16] = t; WIRINGTEST_VISIT_16 }
    else if constexpr (n == 17) { auto& [WIRINGTEST_NAMES_17] = t; WIRINGTEST_VISIT_17 }
    else if constexpr (n == 18) { auto& [WIRINGTEST_NAMES_18] = t; WIRINGTEST_VISIT_18 }
    else if constexpr (n == 19) { auto& [WIRINGTEST_NAMES_19] = t; WIRINGTEST_VISIT_19 }
    else if constexpr (n == 20) { auto& [WIRINGTEST_NAMES_20] = t; WIRINGTEST_VISIT_20 }
    else if constexpr (n == 21) { auto& [WIRINGTEST_NAMES_21] = t; WIRINGTEST_VISIT_21 }
    else if constexpr (n == 22) { auto& [WIRINGTEST_NAMES_22] = t; WIRINGTEST_VISIT_22 }
    else if constexpr (n == 23) { auto& [WIRINGTEST_NAMES_23] = t; WIRINGTEST_VISIT_23 }
    else if constexpr (n == 24) { auto& [WIRINGTEST_NAMES_24] = t; WIRINGTEST_VISIT_24 }
    else if constexpr (n == 25) { auto& [WIRINGTEST_NAMES_25] = t; WIRINGTEST_VISIT_25 }
    else if constexpr (n == 26) { auto& [WIRINGTEST_NAMES_26] = t; WIRINGTEST_VISIT_26 }
    else if constexpr (n == 27) { auto& [WIRINGTEST_NAMES_27] = t; WIRINGTEST_VISIT_27 }
    else if constexpr (n == 28) { auto& [WIRINGTEST_NAMES_28] = t; WIRINGTEST_VISIT_28 }
    else if constexpr (n == 29) { auto& [WIRINGTEST_NAMES_29] = t; WIRINGTEST_VISIT_29 }
    else if constexpr (n == 30) { auto& [WIRINGTEST_NAMES_30] = t; WIRINGTEST_VISIT_30 }
    else if constexpr (n == 31) { auto& [WIRINGTEST_NAMES_31] = t; WIRINGTEST_VISIT_31 }
    else if constexpr (n == 32) { auto& [WIRINGTEST_NAMES_32] = t; WIRINGTEST_VISIT_32 }
    else if constexpr (n == 33) { auto& [WIRINGTEST_NAMES_33] = t; WIRINGTEST_VISIT_33 }
    else if constexpr (n == 34) { auto& [WIRINGTEST_NAMES_34] = t; WIRINGTEST_VISIT_34 }
    else if constexpr (n == 35) { auto& [WIRINGTEST_NAMES_35] = t; WIRINGTEST_VISIT_35 }
    else if constexpr (n == 36) { auto& [WIRINGTEST_NAMES_36] = t; WIRINGTEST_VISIT_36 }
    else if constexpr (n == 37) { auto& [WIRINGTEST_NAMES_37] = t; WIRINGTEST_VISIT_37 }
    else if constexpr (n == 38) { auto& [WIRINGTEST_NAMES_38] = t; WIRINGTEST_VISIT_38 }
    else if constexpr (n == 39) { auto& [WIRINGTEST_NAMES_39] = t; WIRINGTEST_VISIT_39 }
    else if constexpr (n == 40) { auto& [WIRINGTEST_NAMES_40] = t; WIRINGTEST_VISIT_40 }
    else if constexpr (n == 41) { auto& [WIRINGTEST_NAMES_41] = t; WIRINGTEST_VISIT_41 }
    else if constexpr (n == 42) { auto& [WIRINGTEST_NAMES_42] = t; WIRINGTEST_VISIT_42 }
    else if constexpr (n == 43) { auto& [WIRINGTEST_NAMES_43] = t; WIRINGTEST_VISIT_43 }
    else if constexpr (n == 44) { auto& [WIRINGTEST_NAMES_44] = t; WIRINGTEST_VISIT_44 }
    else if constexpr (n == 45) { auto& [WIRINGTEST_NAMES_45] = t; WIRINGTEST_VISIT_45 }
    else if constexpr (n == 46) { auto& [WIRINGTEST_NAMES_46] = t; WIRINGTEST_VISIT_46 }
    else if constexpr (n == 47) { auto& [WIRINGTEST_NAMES_47] = t; WIRINGTEST_VISIT_47 }
    else if constexpr (n == 48) { auto& [WIRINGTEST_NAMES_48] = t; WIRINGTEST_VISIT_48 }
    else if constexpr (n == 49) { auto& [WIRINGTEST_NAMES_49] = t; WIRINGTEST_VISIT_49 }
    else if constexpr (n == 50) { auto& [WIRINGTEST_NAMES_50] = t; WIRINGTEST_VISIT_50 }
    else if constexpr (n == 51) { auto& [WIRINGTEST_NAMES_51] = t; WIRINGTEST_VISIT_51 }
    else if constexpr (n == 52) { auto& [WIRINGTEST_NAMES_52] = t; WIRINGTEST_VISIT_52 }
    else if constexpr (n == 53) { auto& [WIRINGTEST_NAMES_53] = t; WIRINGTEST_VISIT_53 }
    else if constexpr (n == 54) { auto& [WIRINGTEST_NAMES_54] = t; WIRINGTEST_VISIT_54 }
    else if constexpr (n == 55) { auto& [WIRINGTEST_NAMES_55] = t; WIRINGTEST_VISIT_55 }
    else if constexpr (n == 56) { auto& [WIRINGTEST_NAMES_56] = t; WIRINGTEST_VISIT_56 }
    else if constexpr (n == 57) { auto& [WIRINGTEST_NAMES_57] = t; WIRINGTEST_VISIT_57 }
    else if constexpr (n == 58) { auto& [WIRINGTEST_NAMES_58] = t; WIRINGTEST_VISIT_58 }
    else if constexpr (n == 59) { auto& [WIRINGTEST_NAMES_59] = t; WIRINGTEST_VISIT_59 }
    else if constexpr (n == 60) { auto& [WIRINGTEST_NAMES_60] = t; WIRINGTEST_VISIT_60 }
    else if constexpr (n == 61) { auto& [WIRINGTEST_NAMES_61] = t; WIRINGTEST_VISIT_61 }
    else if constexpr (n == 62) { auto& [WIRINGTEST_NAMES_62] = t; WIRINGTEST_VISIT_62 }
    else if constexpr (n == 63) { auto& [WIRINGTEST_NAMES_63] = t; WIRINGTEST_VISIT_63 }
    else if constexpr (n == 64) { auto& [WIRINGTEST_NAMES_64] = t; WIRINGTEST_VISIT_64 }
}

}  // namespace wiringtest
