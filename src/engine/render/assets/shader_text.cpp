/*
 * Reads shader text line by line into a name, a queue, default values and the GLSL of each pass.
 * Directives change `result`, and other lines are appended wherever `code` points: to the shared
 * code at first, then to a stage of the latest pass. After the last line, `Parse` checks that the
 * required parts are there and puts the shared code in front of every stage.
 */
#include "engine/render/assets/shader_text.h"

#include "base/error.h"
#include "base/text.h"
#include "base/type_name.h"
#include "engine/assets/asset_library.h"

namespace tarnwick {

namespace {

constexpr const char* plainVertexStage = "void main() { PlaceVertex(aPosition); }\n";

constexpr EnumMember namedQueues[] = {{"Background", Queues::background},
                                      {"Geometry", Queues::geometry},
                                      {"Transparent", Queues::transparent},
                                      {"Overlay", Queues::overlay}};

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    // With no blank in it, the whole text is the word and nothing remains. "_Color #FFFFFF" gives
    // "_Color" and leaves "#FFFFFF".
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trim(text.substr(word.size()));
    return word;
}

// Collects the names on the way, so that a word matching none of them fails with the full list.
int Choose(std::string_view word, std::span<const EnumMember> choices) {
    std::string names;
    for (const EnumMember& choice : choices) {
        if (choice.name == word) return choice.value;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", choice.name);
    }
    throw Error("expected one of {}", names);
}

template <class E>
void ReadChoice(std::string_view word, E& value) {
    value = static_cast<E>(Choose(word, EnumMembers<E>()));
}

class Parser {
public:
    ShaderText Parse(std::string_view text) {
        for (const std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
            // Counted before the line is read, so numbering starts at 1 for errors and #line
            // alike.
            ++lineNumber;
            try {
                ReadLine(line);
            } catch (const Error& error) {
                throw Error("line {}: {}", lineNumber, error.what());
            }
        }
        if (result.name.empty()) throw Error("there is no line \"#shader NAME\"");
        if (result.passes.empty()) throw Error("there is no #pass");
        for (ShaderText::Pass& pass : result.passes) {
            if (pass.fragment.empty()) throw Error("a pass has no #fragment");
            // A pass may leave out its vertex stage but not its fragment stage. The shared code
            // goes into both, so it must compile in either.
            pass.vertex = shared + (pass.vertex.empty() ? plainVertexStage : pass.vertex);
            pass.fragment = shared + pass.fragment;
        }
        // `result` is a member, so without the move it would be copied. The parser is spent
        // afterwards.
        return std::move(result);
    }

private:
    void ReadLine(std::string_view line) {
        std::string_view rest = Trim(line);
        const std::string_view word = TakeWord(rest);
        // Directives see their argument without a trailing comment: "#queue 2450 // late" passes
        // on "2450".
        if (ReadDirective(word, Trim(rest.substr(0, rest.find("//"))))) {
            // A directive inside code leaves an empty line behind, so the lines after it keep
            // their numbers in the driver's messages.
            line = {};
        } else if (!code && !word.empty() && !word.starts_with("//")) {
            // Between #pass and its first stage only directives, blank lines and // comments are
            // accepted.
            throw Error("expected #vertex or #fragment before any code of a pass");
        }
        if (code) code->append(line).push_back('\n');
    }

    // Returns false for words it does not know, so GLSL's own directives, such as #define, stay in
    // the code.
    bool ReadDirective(std::string_view word, std::string_view rest) {
        if (word == "#shader") {
            result.name = rest;
        } else if (word == "#queue") {
            const std::optional<int> number = ParseNumber<int>(rest);
            // A number is tried first, which allows queues between the named ones; "Transparent"
            // is no number and gives 3000.
            result.renderQueue = number ? *number : Choose(rest, namedQueues);
        } else if (word == "#property") {
            ReadProperty(rest);
        } else if (word == "#pass") {
            result.passes.emplace_back();
            // Code must now wait for a stage. Adding a pass may also have moved the others in
            // memory, leaving the old pointer dangling.
            code = nullptr;
        } else if (word == "#blend") {
            ReadChoice(rest, CurrentPass().state.blend);
        } else if (word == "#depth") {
            ReadChoice(rest, CurrentPass().state.depth);
        } else if (word == "#cull") {
            ReadChoice(rest, CurrentPass().state.cull);
        } else if (word == "#vertex" || word == "#fragment") {
            code = word == "#vertex" ? &CurrentPass().vertex : &CurrentPass().fragment;
            *code += fmt::format("#line {}\n", lineNumber);
        } else {
            return false;
        }
        return true;
    }

    void ReadProperty(std::string_view rest) {
        const std::string_view name = TakeWord(rest);
        // The first character decides: after a '#' only a colour will do, and a malformed one goes
        // straight to the error below. Other text is tried as numbers, then as the name of a
        // built-in texture.
        if (rest.starts_with('#')) {
            if (const auto color = Color::FromHtml(rest))
                return result.defaults.SetColor(name, *color);
        } else if (const auto numbers = ReadNumbers(rest)) {
            return result.defaults.SetVector(name, *numbers);
        } else if (const auto texture = AssetLibrary::Instance().LoadBuiltin<Texture>(rest)) {
            return result.defaults.SetTexture(name, texture);
        }
        throw Error("expected a name, then up to 4 numbers, a colour or a built-in texture");
    }

    // Succeeds only when one to four numbers use up the whole text. "0.62 0.56 0.44" fills x, y
    // and z and leaves w at 0; a fifth number or a stray word gives nothing.
    static std::optional<Vector4> ReadNumbers(std::string_view rest) {
        Vector4 numbers;
        for (int i = 0; i < 4; ++i) {
            const std::optional<float> number = ParseNumber<float>(TakeWord(rest));
            if (!number) break;
            numbers[i] = *number;
            if (rest.empty()) return numbers;
        }
        return std::nullopt;
    }

    // Stage and state directives go through here, so one placed before the first #pass is an
    // error.
    ShaderText::Pass& CurrentPass() {
        if (result.passes.empty()) throw Error("expected #pass first");
        return result.passes.back();
    }

    ShaderText result;
    std::string shared;
    std::string* code = &shared; ///< Null between a #pass and its first stage.
    int lineNumber = 0;
};

} // namespace

ShaderText ShaderText::Parse(std::string_view text) {
    // A new parser for each text, as its line count and shared code are never reset.
    return Parser().Parse(text);
}

} // namespace tarnwick
