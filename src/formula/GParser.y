/* The grammar of the expression language. Precedence, lowest first: + and -; * and /; unary
   minus; ^ (left-associative, so a^b^c is (a^b)^c). Parentheses stay in the tree as nodes. */

%code requires {
#include "formula/GTreeNode.h"
struct GParserContext;
}

%code provides {
int GParserlex(GPARSERSTYPE* value, GParserContext* context);
void GParsererror(GParserContext* context, const char* message);
}

%code top {
/* Deep nesting grows the stacks on the machine stack, which an exception from the scanner
   unwinds without a leak; 10,000 entries bound it. */
#define YYSTACK_USE_ALLOCA 1
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
}

%{
#include <string>

#include "formula/GParser.h"
#include "formula/GParserContext.h"
%}

%define api.pure full
%define api.prefix {GParser}
%parse-param {GParserContext* context}
%lex-param {GParserContext* context}

%union {
    double number;
    int nodeType;
    GTreeNode* node;
    const char* text;
}

%token <number> kTokenNumber 258
%token <text> kTokenColumn 259
%token <text> kTokenName 260
%token <nodeType> kTokenFunction1 261
%token <nodeType> kTokenFunction2 262
%token <nodeType> kTokenFunction3 263
%token <nodeType> kTokenFunction4 264
%token <nodeType> kTokenFunction5 265
%token <nodeType> kTokenFunction6 266
%token <nodeType> kTokenFunction7 267
%token <text> kTokenSeparator 268
%token kTokenNegate 269
/* A name or column reference too long for a token: no rule takes it, so the parse fails there. */
%token kTokenTooLong 270

%type <node> expression

%left '+' '-'
%left '*' '/'
%precedence kTokenNegate
%left '^'

%start equation

%%

equation
    : expression { GParser::SetRoot($1); }
    ;

expression
    : expression '+' expression { $$ = GTreeNode::AddNodes($1, $3); }
    | expression '-' expression { $$ = GTreeNode::SubtractNodes($1, $3); }
    | expression '*' expression { $$ = GTreeNode::MultiplyNodes($1, $3); }
    | expression '^' expression { $$ = GTreeNode::NodeToPower($1, $3); }
    | expression '/' expression { $$ = GTreeNode::DivideNodes($1, $3); }
    | '-' expression %prec kTokenNegate { $$ = GTreeNode::UnaryMinus($2); }
    | '(' expression ')' { $$ = GTreeNode::Parentheses($2); }
    | kTokenName
        {
            $$ = GTreeNode::CoefficientOrConstant(static_cast<ENodeType>(GParser::GetCoefficientType($1)), $1);
        }
    | kTokenFunction1 '(' expression ')'
        {
            $$ = GTreeNode::Function1(static_cast<ENodeType>($1), $3);
            GParser::PopFunctionName();
        }
    | kTokenFunction2 '(' expression kTokenSeparator expression ')'
        {
            $$ = GTreeNode::Function2(static_cast<ENodeType>($1), $3, $5);
            GParser::PopFunctionName();
        }
    | kTokenFunction3 '(' expression kTokenSeparator expression kTokenSeparator expression ')'
        {
            $$ = GTreeNode::Function3(static_cast<ENodeType>($1), $3, $5, $7);
            GParser::PopFunctionName();
        }
    | kTokenFunction4 '(' expression kTokenSeparator expression kTokenSeparator expression kTokenSeparator
      expression ')'
        {
            $$ = GTreeNode::Function4(static_cast<ENodeType>($1), $3, $5, $7, $9);
            GParser::PopFunctionName();
        }
    | kTokenFunction5 '(' expression kTokenSeparator expression kTokenSeparator expression kTokenSeparator
      expression kTokenSeparator expression ')'
        {
            $$ = GTreeNode::Function5(static_cast<ENodeType>($1), $3, $5, $7, $9, $11);
            GParser::PopFunctionName();
        }
    | kTokenFunction6 '(' expression kTokenSeparator expression kTokenSeparator expression kTokenSeparator
      expression kTokenSeparator expression kTokenSeparator expression ')'
        {
            $$ = GTreeNode::Function6(static_cast<ENodeType>($1), $3, $5, $7, $9, $11, $13);
            GParser::PopFunctionName();
        }
    | kTokenFunction7 '(' expression kTokenSeparator expression kTokenSeparator expression kTokenSeparator
      expression kTokenSeparator expression kTokenSeparator expression kTokenSeparator expression ')'
        {
            $$ = GTreeNode::Function7(static_cast<ENodeType>($1), $3, $5, $7, $9, $11, $13, $15);
            GParser::PopFunctionName();
        }
    | kTokenColumn { $$ = GTreeNode::Column($1); }
    | kTokenNumber { $$ = GTreeNode::Constant($1, std::string()); }
    ;

%%

void GParsererror(GParserContext* context, const char* /*message*/)
{
    // The parser's own message never reaches the user: the report names the offending token.
    GParser::ReportError(context->lastText);
}
