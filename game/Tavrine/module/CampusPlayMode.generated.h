// The class body names of ACampusPlayMode, for GENERATED_BODY(). Included last by CampusPlayMode.h.
#undef UCLASS_CURRENT
#undef UCLASS_CURRENT_SUPER
#define UCLASS_CURRENT ACampusPlayMode
#define UCLASS_CURRENT_SUPER AGameModeBase
