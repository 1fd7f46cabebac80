// The class body names of ACampusStudent, for GENERATED_BODY(). Included last by CampusStudent.h.
#undef UCLASS_CURRENT
#undef UCLASS_CURRENT_SUPER
#define UCLASS_CURRENT ACampusStudent
#define UCLASS_CURRENT_SUPER ACharacter
