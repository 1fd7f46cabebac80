/*
 * Compiles a vertex and a fragment shader and links them into a program owned by the object. Build
 * stores the program only after linking succeeds, and failures are logged under the given name
 * with the driver's message. Building and destroying both need a current GL context.
 */
#include "Render/GLProgram.h"

DEFINE_LOG_CATEGORY_STATIC(LogRender, Log, All);

namespace
{
	FString ShaderLog(GLuint Object, bool bProgram)
	{
		GLint Length = 0;
		bProgram ? glGetProgramiv(Object, GL_INFO_LOG_LENGTH, &Length)
				 : glGetShaderiv(Object, GL_INFO_LOG_LENGTH, &Length);
		// The reported length includes the terminating zero and may be 0, so at least one
		// character is reserved; c_str then stops at the terminator.
		std::string Text(static_cast<size_t>(FMath::Max(Length, 1)), '\0');
		bProgram ? glGetProgramInfoLog(Object, Length, nullptr, Text.data())
				 : glGetShaderInfoLog(Object, Length, nullptr, Text.data());
		return FString(Text.c_str());
	}

	GLuint CompileStage(const char* Name, GLenum Stage, const char* Source)
	{
		const GLuint Shader = glCreateShader(Stage);
		glShaderSource(Shader, 1, &Source, nullptr);
		glCompileShader(Shader);
		GLint bCompiled = GL_FALSE;
		glGetShaderiv(Shader, GL_COMPILE_STATUS, &bCompiled);
		if (!bCompiled)
		{
			UE_LOG(LogRender, Error, TEXT("shader %s (%s) does not compile: %s"), *FString(Name),
				   Stage == GL_VERTEX_SHADER ? TEXT("vertex") : TEXT("fragment"), *ShaderLog(Shader, false));
			glDeleteShader(Shader);
			return 0;
		}
		return Shader;
	}
} // namespace

FGLProgram::~FGLProgram()
{
	if (Program != 0)
	{
		glDeleteProgram(Program);
	}
}

bool FGLProgram::Build(const char* Name, const char* VertexSource, const char* FragmentSource)
{
	// Both stages are compiled before either result is checked, so one run reports the errors of
	// both.
	const GLuint Vertex = CompileStage(Name, GL_VERTEX_SHADER, VertexSource);
	const GLuint Fragment = CompileStage(Name, GL_FRAGMENT_SHADER, FragmentSource);
	if (Vertex != 0 && Fragment != 0)
	{
		const GLuint Linked = glCreateProgram();
		glAttachShader(Linked, Vertex);
		glAttachShader(Linked, Fragment);
		glLinkProgram(Linked);
		GLint bLinked = GL_FALSE;
		glGetProgramiv(Linked, GL_LINK_STATUS, &bLinked);
		if (bLinked)
		{
			Program = Linked;
		}
		else
		{
			UE_LOG(LogRender, Error, TEXT("shader %s does not link: %s"), *FString(Name), *ShaderLog(Linked, true));
			glDeleteProgram(Linked);
		}
	}
	// A linked program keeps its attached shaders alive until it is deleted itself, and deleting
	// shader 0 is ignored, so this serves success and failure alike.
	glDeleteShader(Vertex);
	glDeleteShader(Fragment);
	return Program != 0;
}
