/*
 * Starts a Java machine inside the test process, with JNI checks switched on.
 */
#include "jni/java_machine.h"

#include <string>

#include <gtest/gtest.h>
#include <jni.h>

#include "support/base/build_paths.h"

namespace tarnwick {

void StartJava() {
    std::string classPath = "-Djava.class.path=" + BuildPaths::Program("android_side.jar").string();
    std::string checked = "-Xcheck:jni";
    JavaVMOption options[] = {{classPath.data()}, {checked.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    // A static is initialised once, so later calls create nothing and only check the first result
    // again.
    static const int result = JNI_CreateJavaVM(&machine, &env, &arguments);
    ASSERT_EQ(result, JNI_OK);
}

} // namespace tarnwick
