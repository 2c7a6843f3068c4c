#pragma once
// What the documentation names, and whether a set of headers declares it.
//
// A name is taken from a Markdown text in two places: an inline code span
// that is one C++ name (`Schedule`, `Add(name, color)`, `grid::GridControl`,
// `Event<Args...>`; paths, commands and phrases are left alone), and, in the
// cpp code blocks, a name qualified with vantrel:: or called as a member
// (`.Refresh(`, `->Control(`, `.BeforeDelete.`). A header declares a name when
// it stands as a whole word in its code: comments and string literals do not count.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool IsCppName(const std::string& text) {
  static const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
  return std::regex_match(text, name);
}

// The C++ name an inline code span stands for, or empty when it is none.
inline std::string NameOfCodeSpan(std::string span) {
  for (const char end : {'(', '<'}) {
    const size_t cut = span.find(end);
    if (cut != std::string::npos) span.resize(cut);
  }
  const size_t scope = span.rfind("::");
  if (scope != std::string::npos) span = span.substr(scope + 2);
  return IsCppName(span) ? span : std::string();
}

inline std::set<std::string> NamesInMarkdown(const std::string& markdown) {
  static const std::regex codeSpan("`([^`\n]+)`");
  static const std::regex qualified("vantrel::(?:[A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)");
  static const std::regex member("(?:\\.|->)([A-Za-z_][A-Za-z0-9_]*)\\s*[(.]");
  std::set<std::string> names;
  const auto addAll = [&names](const std::string& text, const std::regex& pattern) {
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
      names.insert((*match)[1].str());
  };
  std::istringstream lines(markdown);
  std::string line;
  enum class Block { None, Cpp, Other } block = Block::None;
  while (std::getline(lines, line)) {
    if (line.rfind("```", 0) == 0) {
      if (block != Block::None) {
        block = Block::None;
      } else {
        block = line.substr(3) == "cpp" ? Block::Cpp : Block::Other;
      }
      continue;
    }
    if (block == Block::Other) continue;
    if (block == Block::Cpp) {
      addAll(line, qualified);
      addAll(line, member);
      continue;
    }
    for (auto match = std::sregex_iterator(line.begin(), line.end(), codeSpan); match != std::sregex_iterator();
         ++match) {
      const std::string name = NameOfCodeSpan((*match)[1].str());
      if (!name.empty()) names.insert(name);
    }
  }
  return names;
}

// The code of a header: comments and the insides of string and character literals blanked.
inline std::string CodeOf(const std::string& source) {
  std::string code;
  code.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
      code += '\n';
    } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      const size_t end = source.find("*/", i + 2);
      i = end == std::string::npos ? source.size() : end + 1;
      code += ' ';
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < source.size() && source[j] != c && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
      i = j;
      code += ' ';
    } else {
      code += c;
    }
  }
  return code;
}

// The names that no header declares, in order.
inline std::vector<std::string> Undeclared(const std::set<std::string>& names,
                                           const std::vector<std::string>& headerTexts) {
  std::set<std::string> words;
  static const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
  for (const std::string& text : headerTexts) {
    const std::string code = CodeOf(text);
    for (auto match = std::sregex_iterator(code.begin(), code.end(), word); match != std::sregex_iterator(); ++match)
      words.insert(match->str());
  }
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (!words.count(name)) missing.push_back(name);
  return missing;
}

// The pictures a Markdown text shows: the targets of its images.
inline std::vector<std::string> PicturesInMarkdown(const std::string& markdown) {
  static const std::regex image("!\\[[^\\]]*\\]\\(([^)]+)\\)");
  std::vector<std::string> pictures;
  for (auto match = std::sregex_iterator(markdown.begin(), markdown.end(), image); match != std::sregex_iterator();
       ++match)
    pictures.push_back((*match)[1].str());
  return pictures;
}

}  // namespace vantrel::testing
