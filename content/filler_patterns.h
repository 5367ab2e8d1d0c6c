#pragma once
// The two master patterns of the decorative filler. Every filler of the collection is cut from one of them:
// a stretch taken from the pattern repeated end to end. Both are plain ASCII; each period ends with its symbol
// and one space, so periods join seamlessly.

#include <cstddef>
#include <string_view>

namespace kravi {

// 434 characters: 47 '*' and 21 '.', alone or paired as "*." and ".*", between runs of 1 to 14 spaces.
inline constexpr std::u16string_view StarPattern =
    u"*   *   *   .       *     *.       .  *       *       *         *.      "
    u"*       *    *         .       *.     *       *       *         .     .*"
    u"      .*     .     *      *    *        .*           *        *     .   "
    u"       *     *   *      .*       *              *         *    .      . "
    u"      .     *       *.    *      *          *    *      *      *      *."
    u"          .    *     *      .      *       *      .        *     *      "
    u"* ";

// 276 characters: 32 '#' and 16 ',', alone or paired as "#," and ",#", between runs of 1 to 11 spaces.
inline constexpr std::u16string_view HashPattern =
    u"#     #   , #     #      #,         ,         ,#       ,     #          "
    u" #         #       #    #           ,   ,#  #      #      #,         ,  "
    u" ,      #     #     #,     #       #,  #       ,   #      #          ,  "
    u"    #          # #       #,     #        #    #    #     ,# ";

inline constexpr std::size_t StarPeriod = 434;
inline constexpr std::size_t HashPeriod = 276;
static_assert(StarPattern.size() == StarPeriod);
static_assert(HashPattern.size() == HashPeriod);

}  // namespace kravi
