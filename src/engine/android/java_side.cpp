#include "engine/android/java_side.h"

#include <mutex>

#include <dlfcn.h>
#include <jni.h>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"

namespace tarnwick {

namespace {

// JNI's own "UTF" is not UTF-8: it spoils emoji. Texts therefore cross as UTF-16.

jstring ToJava(JNIEnv& env, std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), units.size());
}

std::string FromJava(JNIEnv& env, jobject object) {
    if (!object) return "";
    const auto text = static_cast<jstring>(object);
    std::u16string units(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, units.size(), reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

/// Frees the local references that are made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env(env) { env.PushLocalFrame(32); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { env.PopLocalFrame(nullptr); }

private:
    JNIEnv& env;
};

void ThrowIfRaised(JNIEnv& env) {
    const jthrowable raised = env.ExceptionOccurred();
    if (!raised) return;
    env.ExceptionClear();
    const jmethodID toString =
        env.GetMethodID(env.GetObjectClass(raised), "toString", "()Ljava/lang/String;");
    const jobject text = env.CallObjectMethod(raised, toString);
    env.ExceptionClear();
    throw Error(FromJava(env, text));
}

jobject CallWithObject(JNIEnv& env, jobject target, const char* method, const char* signature,
                       jobject argument) {
    const jmethodID id = env.GetMethodID(env.GetObjectClass(target), method, signature);
    const jobject result = env.CallObjectMethod(target, id, argument);
    ThrowIfRaised(env);
    return result;
}

std::string SignatureOf(const AndroidArgs& args, const AndroidValue& result) {
    constexpr const char* codes[] = {"V", "Z", "I", "F", "Ljava/lang/String;"};
    static_assert(std::size(codes) == std::variant_size_v<AndroidValue>);
    std::string signature = "(";
    for (const AndroidValue& argument : args) signature += codes[argument.index()];
    return signature + ')' + codes[result.index()];
}

struct ToArgument {
    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = ToJava(env, text)}; }

    JNIEnv& env;
};

/// Makes a call for the type of result that it visits.
struct Invocation {
    void operator()(std::monostate) const {
        Run(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
    }
    void operator()(bool& result) const {
        result = Run(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
    }
    void operator()(int& result) const {
        result = Run(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    }
    void operator()(float& result) const {
        result = Run(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
    }

    void operator()(std::string& result) const {
        const jobject text = Run(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        ThrowIfRaised(env);
        result = FromJava(env, text);
    }

    template <class Result>
    Result Run(Result (JNIEnv::*onInstance)(jobject, jmethodID, const jvalue*),
               Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) const {
        return instance ? (env.*onInstance)(instance, method, args)
                        : (env.*onClass)(type, method, args);
    }

    JNIEnv& env;
    jclass type;
    jobject instance; ///< Null for a static method.
    jmethodID method;
    const jvalue* args;
};

class JavaObject final : public AndroidObject {
public:
    /// Without an instance it is the class.
    JavaObject(JNIEnv& env, jclass type, jobject instance)
        : env(env),
          type(static_cast<jclass>(env.NewGlobalRef(type))),
          instance(env.NewGlobalRef(instance)) {}
    JavaObject(const JavaObject&) = delete;

    ~JavaObject() override {
        env.DeleteGlobalRef(type);
        env.DeleteGlobalRef(instance);
    }

    /// By reflection, since JNI would need the field's declared type.
    AndroidHandle Field(const std::string& name) override {
        const LocalFrame frame(env);
        const jobject field =
            CallWithObject(env, type, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;",
                           ToJava(env, name));
        const jobject value =
            CallWithObject(env, field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", instance);
        if (!value) throw Error("the field {} is null", name);
        return std::make_shared<JavaObject>(env, env.GetObjectClass(value), value);
    }

private:
    void Invoke(Receiver receiver, const std::string& name, const AndroidArgs& args,
                AndroidValue& result) override {
        const bool isStatic = receiver == Receiver::Class;
        if (!isStatic && !instance) throw Error("{} needs an object, not a class", name);

        const LocalFrame frame(env);
        const auto find = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
        const jmethodID method = (env.*find)(type, name.c_str(), SignatureOf(args, result).c_str());
        ThrowIfRaised(env);

        std::vector<jvalue> values;
        for (const AndroidValue& argument : args)
            values.push_back(std::visit(ToArgument{env}, argument));
        std::visit(Invocation{env, type, isStatic ? nullptr : instance, method, values.data()},
                   result);
        ThrowIfRaised(env);
    }

    JNIEnv& env;
    jclass type;
    jobject instance;
};

class JavaSide final : public AndroidSide {
public:
    explicit JavaSide(JNIEnv& env) : env(env) {
        const LocalFrame frame(env);
        const jclass player = Find(playerClass);
        if (!player) throw Error("the class {} is missing", playerClass);
        char name[] = "SendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&OnMessage)};
        env.RegisterNatives(player, &method, 1);
        ThrowIfRaised(env);
        SetListener(this);
    }

    ~JavaSide() override { SetListener(nullptr); }

    AndroidHandle FindClass(const std::string& name) override {
        const LocalFrame frame(env);
        const jclass type = Find(name);
        return type ? std::make_shared<JavaObject>(env, type, nullptr) : nullptr;
    }

private:
    jclass Find(const std::string& name) {
        const jclass type = env.FindClass(ReplaceAll(name, ".", "/").c_str());
        env.ExceptionClear();
        return type;
    }

    static void SetListener(JavaSide* side) {
        const std::scoped_lock lock(listenerMutex);
        listener = side;
    }

    static void OnMessage(JNIEnv* caller, jclass, jstring object, jstring method, jstring text) {
        const std::scoped_lock lock(listenerMutex);
        if (!listener) return;
        listener->SendMessage(FromJava(*caller, object), FromJava(*caller, method),
                              FromJava(*caller, text));
    }

    // Java's threads may go on sending after the engine has stopped.
    static inline std::mutex listenerMutex;
    static inline JavaSide* listener = nullptr;

    JNIEnv& env;
};

} // namespace

std::unique_ptr<AndroidSide> FindJavaSide() {
    const auto listMachines = reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(
        dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* machine = nullptr;
    jsize count = 0;
    if (!listMachines || listMachines(&machine, 1, &count) != JNI_OK || count == 0) return nullptr;

    void* env = nullptr;
    if (machine->AttachCurrentThread(&env, nullptr) != JNI_OK)
        throw Error("the Java machine refuses this thread");
    return std::make_unique<JavaSide>(*static_cast<JNIEnv*>(env));
}

} // namespace tarnwick
