/*
 * Normalizes a romanized text in place through a fixed series of passes. The first leaves only
 * lower-case letters and spaces, and the later ones rely on that to recognize where a word starts.
 */
#include "conversion/romanization.h"

namespace zolvane {
namespace {

void KeepLettersOnly(std::u16string& text) {
  for (char16_t& c : text) {
    if (c < u'a' || c > u'z') c = u' ';
  }
}

// Replaces the leftmost occurrence until none is left. A new occurrence can only form across
// the replacement, so the search resumes just before it rather than at the very start.
void ApplyRule(std::u16string& text, std::u16string_view rule) {
  // A rule needs a colon after a non-empty find text, and a replacement without that text in it,
  // or a match would repeat forever.
  const std::size_t colon = rule.find(u':');
  const std::u16string_view find = rule.substr(0, colon);
  const std::u16string_view replacement = rule.substr(colon + 1);
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(find, from);
    if (at == std::u16string::npos) return;
    text.replace(at, find.size(), replacement);
    // With "kh:k", "akhh" becomes "akh" at 1, and resuming at 0 finds the new "kh". The test keeps
    // the unsigned subtraction from wrapping.
    from = at >= find.size() - 1 ? at - (find.size() - 1) : 0;
  }
}

void HardenFirstLetter(std::u16string& text) {
  if (text.empty()) return;
  if (text.front() == u'g') text.front() = u'k';
  // The rule " l: r" needs a space before the "l", so it misses one that opens the text.
  if (text.front() == u'l') text.front() = u'r';
}

void HardenG(std::u16string& text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == u'g' && text[i - 1] != u'n') text[i] = u'k';
  }
}

void DropWordInitialW(std::u16string& text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool wordStart = i == 0 || text[i - 1] == u' ';
    const bool wu = text[i] == u'w' && i + 1 < text.size() && text[i + 1] == u'u';
    if (!(wordStart && wu)) kept.push_back(text[i]);
  }
  text = std::move(kept);
}

void SingleSpaces(std::u16string& text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A run at either end shrinks to one space too, but does not vanish.
    if (i > 0 && text[i] == u' ' && text[i - 1] == u' ') continue;
    kept.push_back(text[i]);
  }
  text = std::move(kept);
}

}  // namespace

void NormalizeRomanization(std::u16string& text) {
  KeepLettersOnly(text);
  for (const std::u16string_view rule : RomanizationRules) ApplyRule(text, rule);
  HardenFirstLetter(text);
  HardenG(text);
  DropWordInitialW(text);
  SingleSpaces(text);
}

}  // namespace zolvane
