#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// `text` as the name of a parameterised case: letters and digits kept, every run of other characters one
// '_', none at the ends; "Blank" for a text without letters or digits.
inline std::string CaseIdentifier(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Blank" : name;
}

// Names a case of a suite of texts after its text.
struct TextCaseName {
    template <typename Text> std::string operator()(const testing::TestParamInfo<Text>& param) const {
        const std::string name = CaseIdentifier(param.param);
        // Texts of punctuation alone would share a name.
        return name == "Blank" ? name + std::to_string(param.index) : name;
    }
};
