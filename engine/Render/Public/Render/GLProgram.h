#pragma once

#include "CoreMinimal.h"
#include <epoxy/gl.h>

// A linked vertex + fragment program. Compile errors are logged with the program's name; a program that failed
// stays invalid and draws nothing.
class FGLProgram
{
public:
	FGLProgram() = default;
	~FGLProgram();
	FGLProgram(const FGLProgram&) = delete;
	FGLProgram& operator=(const FGLProgram&) = delete;

	bool Build(const char* Name, const char* VertexSource, const char* FragmentSource);
	bool IsValid() const { return Program != 0; }
	void Use() const { glUseProgram(Program); }
	GLint Uniform(const char* UniformName) const { return glGetUniformLocation(Program, UniformName); }

private:
	GLuint Program = 0;
};
